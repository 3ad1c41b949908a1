#include "session.h"

#include "judging.h"
#include "keypad.h"
#include "number_text.h"
#include "question.h"
#include "spoken_text.h"

namespace drill {

Session::Session(RandomSource& random, const Clock& clock) : random_(random), clock_(clock) {}

RunStart Session::Load() {
    StartRun(state_);
    ended_ = false;
    SeedFromClock(random_, clock_);

    RunStart start;
    for (int i = 1; i <= kQuestionsPerRun; ++i) {
        const auto cell = static_cast<std::size_t>(i - 1);
        start.progressCells[cell] = PlainNumberText(i);
        start.progressCellNames[cell] = QuestionCellName(i);
        start.markCellNames[cell] = MarkCellName(i, "");
    }
    start.scoreText = PlainNumberText(state_.Score);
    start.status = StatusInWords(state_.QuestionNo, state_.Score);
    return start;
}

QuestionShown Session::NewQuestion() {
    DrawQuestion(state_, random_, clock_);
    QuestionShown shown;
    shown.questionNo = state_.QuestionNo;
    shown.kind = KindOf(state_);
    shown.layout = LayOut(state_);
    shown.figureDescription = FigureInWords(state_);
    shown.announcement = QuestionAnnouncement(state_);
    shown.status = StatusInWords(state_.QuestionNo, state_.Score);
    return shown;
}

std::string Session::PressKey(std::string_view entry, int index) const {
    return drill::PressKey(std::string(entry), index);
}

JudgementShown Session::Enter(std::string_view entry) {
    JudgementShown shown;
    if (!QuestionOnScreen()) {
        return shown;
    }
    const Judgement judgement = Judge(state_, entry);
    if (!judgement.judged) {
        return shown;
    }
    Apply(state_, judgement);
    shown.judged = true;
    shown.entryBox = judgement.entryBox;
    shown.entry = std::string(entry);
    shown.correct = judgement.correct;
    shown.markCell = judgement.markCell;
    shown.mark = judgement.mark;
    shown.markCellName = MarkCellName(judgement.markCell, judgement.mark);
    if (judgement.correct) {
        shown.scoreText = PlainNumberText(state_.Score);
        shown.announcement = CorrectAnswerInWords(state_.Score);
    } else {
        shown.message = judgement.message;
        shown.announcement = WrongAnswerInWords(judgement.message.value_or(""));
    }
    shown.status = StatusInWords(state_.QuestionNo, state_.Score);
    return shown;
}

NextStep Session::Next() {
    NextStep step;
    if (ended_ || AdvanceQuestion(state_)) {
        step.end = End();
    }
    return step;
}

RunEnd Session::Exit() {
    return End();
}

RunEnd Session::End() {
    ended_ = true;
    return {state_.Score, ScoreInWords(state_.Score), RunEndInWords(state_.Score)};
}

bool Session::QuestionOnScreen() const {
    return !ended_ && state_.Kind != 0;
}

} // namespace drill
