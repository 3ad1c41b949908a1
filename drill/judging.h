#pragma once

#include "drill_state.h"
#include "quantity.h"

#include <optional>
#include <string>
#include <string_view>

namespace drill {

// The judge's verdict on one entry for the question on screen.
struct Verdict {
    bool correct = false;
    Quantity sought = Quantity::I; // what the entry was compared with
    float expected = 0;            // the sought quantity's value: the right answer
};

// Judges an entry against the question on screen. The entry is read as a
// double, rounded to single precision and compared exactly with the sought
// quantity. An entry of nothing but blanks is no answer and gets no verdict.
std::optional<Verdict> Judge(const DrillState& state, std::string_view entry);

// Records a verdict in the state and returns the mark of the question's cell.
// A right answer earns the question its 10 points, once; a wrong one takes
// none away. Once a question has been answered right, its mark stays "○", so
// that the marks and the score always agree.
const char* Record(DrillState& state, const Verdict& verdict);

// What the answer message shows after a wrong answer: "正解は 60".
std::string AnswerMessage(const Verdict& verdict);

inline constexpr const char* kCorrectMark = "○";
inline constexpr const char* kWrongMark = "×";
inline constexpr int kPointsPerQuestion = 10;

} // namespace drill
