#include "session.h"

#include "flow.h"
#include "judging.h"
#include "keypad.h"
#include "layout.h"
#include "number_text.h"
#include "question.h"
#include "spoken_text.h"

namespace drill {

namespace {

using enum ControlName;
namespace table = control_table;

// The progress cells numbered and the mark cells emptied, each moved to its
// place and named for the ear.
void PlaceCells(ScreenChange& change) {
    for (int i = 1; i <= kQuestionsPerRun; ++i) {
        change.controls.push_back({.control = {Text1, i},
                                   .text = PlainNumberText(i),
                                   .place = table::ProgressCellPlace(i),
                                   .spokenName = QuestionCellName(i)});
    }
    for (int i = 1; i <= kQuestionsPerRun; ++i) {
        change.controls.push_back({.control = {Text2, i},
                                   .text = "",
                                   .place = table::MarkCellPlace(i),
                                   .spokenName = MarkCellName(i, "")});
    }
}

// The question's title, and every pair shown or hidden as a whole, its box
// given its value or "？" or left with what it had.
std::vector<ControlChange> LayoutChanges(const DrillState& state) {
    const LaidOutQuestion laidOut = LayOut(state);
    std::vector<ControlChange> layout{{.control = {Label10}, .text = laidOut.title}};
    for (const Quantity quantity : kPairedQuantities) {
        const PairView& view = laidOut.pairs[PairIndex(quantity)];
        const QuantityPair& pair = *FactsOf(quantity).pair;
        layout.push_back({.control = {pair.label}, .shown = view.visible});
        layout.push_back({.control = {pair.box}, .text = view.text, .shown = view.visible});
    }
    return layout;
}

} // namespace

Session::Session(RandomSource& random, const Clock& clock) : random_(random), clock_(clock) {}

ScreenChange Session::Load() {
    StartRun(state_);
    ended_ = false;
    SeedFromClock(random_, clock_);

    ScreenChange change;
    PlaceCells(change);
    change.Of({Text12}).text = PlainNumberText(state_.Score);
    change.status = StatusInWords(state_.QuestionNo, state_.Score);
    // The pupil types or keys an answer first, so the entry box has the
    // focus; the exit button, first in the Tab order, would end the run at
    // the first Space or Enter.
    change.focus = ControlId{Text7};
    return change;
}

ScreenChange Session::Activate() {
    ScreenChange change;
    if (!ended_ && !QuestionOnScreen()) {
        NewQuestion(change);
    }
    return change;
}

ScreenChange Session::Start() {
    ScreenChange change = Load();
    NewQuestion(change);
    return change;
}

ScreenChange Session::PressKey(std::string_view entry, int index) const {
    ScreenChange change;
    const std::string keyed = drill::PressKey(std::string(entry), index);
    change.announcement = KeypadEcho(keyed);
    change.Of({Text7}).text = keyed;
    return change;
}

ScreenChange Session::Enter(std::string_view entry) {
    ScreenChange change;
    if (!QuestionOnScreen()) {
        return change;
    }
    const std::optional<Verdict> verdict = Judge(state_, entry);
    if (!verdict) {
        return change;
    }
    const char* mark = Record(state_, *verdict);

    // The entry is shown, unchanged, in the box of the quantity it answers;
    // the total resistance has no box.
    if (const std::optional<QuantityPair>& pair = FactsOf(verdict->sought).pair) {
        change.Of({pair->box}).text = std::string(entry);
    }
    const ControlId markCell{Text2, state_.QuestionNo};
    change.Of(markCell).text = mark;
    change.Of(markCell).spokenName = MarkCellName(state_.QuestionNo, mark);
    std::string words;
    if (verdict->correct) {
        change.Of({Text12}).text = PlainNumberText(state_.Score);
        words = CorrectAnswerInWords(state_.Score);
        change.alert = markCell;
    } else {
        const std::string message = AnswerMessage(*verdict);
        change.Of({Label9}).text = message;
        change.Of({Label9}).shown = true;
        words = WrongAnswerInWords(message);
        change.alert = ControlId{Label9};
    }
    // The answer message is named with the latest judgement's words, so that
    // it never says a judgement that a later one has overturned.
    change.Of({Label9}).spokenName = words;
    change.Of({Text7}).text = "";
    change.status = StatusInWords(state_.QuestionNo, state_.Score);
    change.announcement = words;
    return change;
}

ScreenChange Session::Next() {
    ScreenChange change;
    if (ended_) {
        return change;
    }
    // Leaving a question empties the entry and the box of E1: the drill has
    // always emptied that one box on its way to the next question. Judging
    // also copies answers into the boxes of I, E and R1; those keep them
    // until a layout writes or hides them.
    change.Of({Text4}).text = "";
    change.Of({Text7}).text = "";
    change.Of({Label9}).shown = false;
    if (AdvanceQuestion(state_)) {
        End(change);
    } else {
        NewQuestion(change);
    }
    return change;
}

ScreenChange Session::Exit() {
    ScreenChange change;
    if (!ended_) {
        End(change);
    }
    return change;
}

void Session::NewQuestion(ScreenChange& change) {
    DrawQuestion(state_, random_, clock_);
    change.question = QuestionShown{.questionNo = state_.QuestionNo,
                                    .kind = KindOf(state_),
                                    .layout = LayoutChanges(state_),
                                    .figureDescription = FigureInWords(state_)};
    change.status = StatusInWords(state_.QuestionNo, state_.Score);
    change.announcement = QuestionAnnouncement(state_);
}

void Session::End(ScreenChange& change) {
    ended_ = true;
    change.end = RunEnd{ScoreInWords(state_.Score)};
    change.announcement = RunEndInWords(state_.Score);
}

bool Session::QuestionOnScreen() const {
    return !ended_ && state_.Kind != 0;
}

} // namespace drill
