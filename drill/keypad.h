#pragma once

#include <string>

namespace drill {

// The twelve keypad buttons, by index: 0 to 9 the digits, then these two.
inline constexpr int kClearKey = 10;
inline constexpr int kPointKey = 11;
inline constexpr int kKeyCount = 12;

// The entry after one keypad press. A digit appends its number text with a
// sign place (" 7"), the point appends ".", clear empties the entry. A press
// always works on the end of the entry, whatever the caret or selection.
// An index outside 0 to 11 leaves the entry as it was.
std::string PressKey(const std::string& entry, int index);

} // namespace drill
