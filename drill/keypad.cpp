/*
 * Maps one keypad press onto the text of the entry.
 */
#include "keypad.h"

#include "number_text.h"

namespace drill {

std::string PressKey(const std::string& entry, int index) {
    if (index == kClearKey) {
        return "";
    }
    if (index == kPointKey) {
        return entry + ".";
    }
    // Digit 7 appends " 7"; reading skips that blank.
    if (index >= 0 && index <= 9) {
        return entry + SignedNumberText(static_cast<float>(index));
    }
    return entry;
}

} // namespace drill
