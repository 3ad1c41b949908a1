#pragma once

#include "drill_state.h"
#include "quantity.h"

#include <string>
#include <string_view>

// What a screen reader says: for the parts of the window whose words are not
// their captions (the marks, the question cells, the value boxes, the circuit
// figure), and what is announced as the drill goes on (a new question, a
// judgement, the score, the end of the run).
namespace drill {

// The result a mark stands for: "正解" for "○", "不正解" for "×" and
// "未解答" for a cell without a mark.
const char* MarkInWords(std::string_view mark);

// The cells of question 3: "第3問" for its number, "第3問 正解" for its mark.
std::string QuestionCellName(int questionNo);
std::string MarkCellName(int questionNo, std::string_view mark);

// A wrong judgement in words: the answer message "正解は 60" becomes
// "不正解、正解は 60".
std::string WrongAnswerInWords(std::string_view message);

// A correct judgement in words, with the score it brings: "正解。得点 30 点".
std::string CorrectAnswerInWords(int score);

// A value box by its quantity and unit: "Ｒ１（Ω）".
std::string ValueBoxName(Quantity quantity);

// The circuit figure in words; it is the same for every question.
const char* CircuitInWords();

// The question on screen in words: each given quantity with its value and
// unit, in the order the layout writes them, then the task title and the
// quantity sought: "Ｒ１ 30 Ω、Ｅ１ 15 Ｖ、電流を求めよう（Ｉ）".
std::string QuestionInWords(const DrillState& state);

// The circuit figure with the question on screen: "…直列回路。Ｒ１ 30 Ω、…".
std::string FigureInWords(const DrillState& state);

// A new question as it is announced: its number, what is asked, the givens,
// and the quantity to find: "第3問　電圧を求めよう。Ｒ２ 80 Ω、Ｉ 0.9 Ａ、
// Ｅ１ 9 Ｖ。全体の電圧Ｅを求めよう".
std::string QuestionAnnouncement(const DrillState& state);

// Where the run stands, for a status line: "第3問　得点 20 点".
std::string StatusInWords(int questionNo, int score);

// What a keypad press is answered with: the entry as it will be judged, in
// full-width characters as the labels write numbers ("１１" for " 1 1",
// "０．５" for " 0. 5", "１．" for " 1.. 5", which reads as 1), "クリア" for an
// emptied entry, and "０" for one that holds no number.
std::string KeypadEcho(std::string_view entry);

// The score in words: "得点 70 点"; also what a page shows at the end of a
// run.
std::string ScoreInWords(int score);

// The end of a run as it is announced: "終了。得点 70 点".
std::string RunEndInWords(int score);

} // namespace drill
