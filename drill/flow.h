#pragma once

#include "drill_state.h"

namespace drill {

inline constexpr int kQuestionsPerRun = 10;

// A front end that cannot end the program (a web page cannot close itself)
// shows the final score at the end of a run and a button under this caption
// that starts a new run.
inline constexpr const char* kNewRunCaption = "もう一度";

// A new run: question 1, no points, no question drawn yet.
void StartRun(DrillState& state);

// Moves on to the next question. Returns true when the run is over, that is
// when the tenth question has been left; the program then ends.
bool AdvanceQuestion(DrillState& state);

} // namespace drill
