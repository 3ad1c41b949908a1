#pragma once

#include "drill_state.h"
#include "flow.h"
#include "layout.h"
#include "quantity.h"
#include "random_source.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// One run of the drill as every front end plays it. The session owns the
// drill state and decides everything; each operation returns what a front
// end is to show and what a screen reader is to say, and the front end only
// applies it.
namespace drill {

// The start of a run: the progress row numbered, the mark row empty, the
// score 0.
struct RunStart {
    std::array<std::string, kQuestionsPerRun> progressCells;     // "1" … "10"
    std::array<std::string, kQuestionsPerRun> progressCellNames; // "第1問" …
    std::array<std::string, kQuestionsPerRun> markCellNames;     // "第1問 未解答" …
    std::string scoreText;                                       // "0"
    std::string status;                                          // "第1問　得点 0 点"
};

// A new question, laid out.
struct QuestionShown {
    int questionNo = 0;
    AskedKind kind = AskedKind::Current;
    LaidOutQuestion layout;        // the title and what each pair shows
    std::string figureDescription; // the circuit figure with the question
    std::string announcement;      // "第3問　電圧を求めよう。…"
    std::string status;            // "第3問　得点 20 点"
};

// Pressing the enter button on an entry.
struct JudgementShown {
    // False for an entry of nothing but blanks: the press changes nothing.
    bool judged = false;
    // The box that shows the entry, unchanged: the sought quantity's, or none
    // where the sought quantity (the total resistance) has no box.
    std::optional<Quantity> entryBox;
    std::string entry;
    bool correct = false;
    int markCell = 0;         // the question whose mark cell changes
    std::string mark;         // "○" or "×"
    std::string markCellName; // "第3問 正解"
    // The score box, rewritten only after a correct answer.
    std::optional<std::string> scoreText;
    // After a wrong answer: "正解は 60" in the answer message, then shown.
    std::optional<std::string> message;
    std::string announcement; // "正解。得点 30 点" or "不正解、正解は 60"
    std::string status;
    // The entry is emptied after every judgement.
};

// The end of a run, by the next button on the last question or the exit
// button at any time.
struct RunEnd {
    int score = 0;
    std::string scoreText;    // "得点 70 点"
    std::string announcement; // "終了。得点 70 点"
};

// Pressing the next button. The entry is emptied, and so is the box of E1,
// which a voltage answer is copied into, so that no answer of this question
// stays behind; the answer message is hidden. Then either the run ends or
// the next question is to be made.
struct NextStep {
    Quantity emptiedBox = Quantity::E1;
    std::optional<RunEnd> end;
};

class Session {
  public:
    Session(RandomSource& random, const Clock& clock);

    // Starts a run: question 1, no points, the generator stirred by the
    // clock's seconds.
    RunStart Load();
    // Draws and lays out the question of the current number.
    QuestionShown NewQuestion();
    // The entry after one keypad press (Index 0 to 11).
    std::string PressKey(std::string_view entry, int index) const;
    // Judges an entry against the question on screen.
    JudgementShown Enter(std::string_view entry);
    // Leaves the question on screen.
    NextStep Next();
    // Ends the run at once.
    RunEnd Exit();

    const DrillState& State() const { return state_; }
    // True from the first question until the run ends.
    bool QuestionOnScreen() const;
    bool Ended() const { return ended_; }

  private:
    RunEnd End();

    RandomSource& random_;
    const Clock& clock_;
    DrillState state_;
    bool ended_ = false;
};

} // namespace drill
