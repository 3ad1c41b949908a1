#include "flow.h"

namespace drill {

void StartRun(DrillState& state) {
    state.QuestionNo = 1;
    state.Score = 0;
    state.QuestionScored = false;
    // No question yet: the first is drawn once the window is on the screen.
    state.Kind = 0;
}

bool AdvanceQuestion(DrillState& state) {
    if (state.QuestionNo <= kQuestionsPerRun) {
        ++state.QuestionNo;
    }
    return state.QuestionNo > kQuestionsPerRun;
}

} // namespace drill
