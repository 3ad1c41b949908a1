#include "judging.h"

#include "layout.h"
#include "number_text.h"

#include <cmath>
#include <limits>

namespace drill {

namespace {

// Rounds to the nearest single-precision value; anything beyond the range of
// a float can equal no answer, so it stays infinite.
float ToSingle(double value) {
    if (std::isnan(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

} // namespace

std::optional<Verdict> Judge(const DrillState& state, std::string_view entry) {
    if (IsBlankEntry(entry)) {
        return std::nullopt;
    }
    const Quantity sought = LayoutOf(state).sought;
    const float expected = ValueOf(state, sought);
    return Verdict{ToSingle(ReadLeadingNumber(entry)) == expected, sought, expected};
}

const char* Record(DrillState& state, const Verdict& verdict) {
    if (verdict.correct && !state.QuestionScored) {
        state.Score += kPointsPerQuestion;
        state.QuestionScored = true;
    }
    return state.QuestionScored ? kCorrectMark : kWrongMark;
}

std::string AnswerMessage(const Verdict& verdict) {
    return "正解は" + SignedNumberText(verdict.expected);
}

} // namespace drill
