#pragma once

#include "drill_state.h"
#include "random_source.h"
#include "screen_change.h"

#include <string_view>

// One run of the drill as every front end plays it. The session owns the
// drill state and the run's sequence; each operation returns what changes on
// the screen and what a screen reader is to say, and a front end only
// applies it.
namespace drill {

class Session {
  public:
    Session(RandomSource& random, const Clock& clock);

    // Starts a run: question 1, no points, the progress cells placed and
    // numbered, the mark cells placed and named, the score 0, the generator
    // stirred by the clock's seconds, the focus on the entry box. No question
    // is drawn yet.
    ScreenChange Load();
    // The run's first question, once the window is on the screen; nothing
    // when a question of this run has been drawn already.
    ScreenChange Activate();
    // Load and Activate at once, for a front end whose window is on the
    // screen the moment it is built.
    ScreenChange Start();
    // The entry after one keypad press (Index 0 to 11), and what it now
    // reads as, said.
    ScreenChange PressKey(std::string_view entry, int index) const;
    // Judges an entry against the question on screen; an entry of nothing
    // but blanks changes nothing.
    ScreenChange Enter(std::string_view entry);
    // Leaves the question on screen: the next question, or the end of the
    // run after the tenth.
    ScreenChange Next();
    // Ends the run at once.
    ScreenChange Exit();

    const DrillState& State() const { return state_; }
    // True from the first question until the run ends.
    bool QuestionOnScreen() const;
    bool Ended() const { return ended_; }

  private:
    void NewQuestion(ScreenChange& change);
    void End(ScreenChange& change);

    RandomSource& random_;
    const Clock& clock_;
    DrillState state_;
    bool ended_ = false;
};

} // namespace drill
