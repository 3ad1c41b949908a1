/*
 * Builds the Japanese words a screen reader says for the drill: names for cells and value boxes,
 * and announcements of questions, judgements, the status and the end. Small pieces compose the
 * rest: QuestionCellName feeds the mark cell, status and announcement words; MarkInWords feeds
 * both judgement texts; ScoreInWords ends the correct, status and end texts; GivensInWords feeds
 * both question texts. Values are written with PlainNumberText, except the keypad echo, which is
 * turned into full-width characters.
 */
#include "spoken_text.h"

#include "judging.h"
#include "layout.h"
#include "number_text.h"

#include <array>

namespace drill {

namespace {

// The given quantities with their values and units: "Ｒ１ 30 Ω、Ｅ１ 15 Ｖ".
std::string GivensInWords(const DrillState& state, const QuestionLayout& layout) {
    std::string words;
    for (const Quantity given : layout.given) {
        const QuantityFacts& facts = FactsOf(given);
        // The separator goes only between items, so the text never starts with "、", and a layout
        // with no givens gives an empty string.
        if (!words.empty()) {
            words += "、";
        }
        words += std::string(facts.symbol) + " " + PlainNumberText(ValueOf(state, given)) + " " +
                 facts.unit;
    }
    return words;
}

constexpr std::array<const char*, 10> kFullWidthDigits = {"０", "１", "２", "３", "４",
                                                          "５", "６", "７", "８", "９"};

// A number's half-width characters in their full-width forms.
std::string FullWidth(std::string_view number) {
    std::string out;
    for (const char c : number) {
        switch (c) {
        case '.':
            out += "．";
            break;
        case '+':
            out += "＋";
            break;
        case '-':
            out += "－";
            break;
        default:
            // Any other character is taken as a digit and indexes the table by its distance from
            // '0', so '7' picks "７".
            out += kFullWidthDigits[static_cast<std::size_t>(c - '0')];
            break;
        }
    }
    return out;
}

} // namespace

const char* MarkInWords(std::string_view mark) {
    if (mark == kCorrectMark) {
        return "正解";
    }
    if (mark == kWrongMark) {
        return "不正解";
    }
    // Any other text is read as unanswered, including the empty mark of a cell not yet judged.
    return "未解答";
}

std::string QuestionCellName(int questionNo) {
    return "第" + PlainNumberText(questionNo) + "問";
}

std::string MarkCellName(int questionNo, std::string_view mark) {
    return QuestionCellName(questionNo) + " " + MarkInWords(mark);
}

std::string WrongAnswerInWords(std::string_view message) {
    return std::string(MarkInWords(kWrongMark)) + "、" + std::string(message);
}

std::string CorrectAnswerInWords(int score) {
    return std::string(MarkInWords(kCorrectMark)) + "。" + ScoreInWords(score);
}

std::string ValueBoxName(Quantity quantity) {
    const QuantityFacts& facts = FactsOf(quantity);
    return std::string(facts.symbol) + "（" + facts.unit + "）";
}

const char* CircuitInWords() {
    return "抵抗Ｒ１と抵抗Ｒ２を電池につないだ直列回路";
}

std::string QuestionInWords(const DrillState& state) {
    const QuestionLayout& layout = LayoutOf(state);
    const std::string givens = GivensInWords(state, layout);
    // With no givens the separator is dropped, so the text starts at the title.
    return givens + (givens.empty() ? "" : "、") + TitleOf(layout.kind) + "（" +
           FactsOf(layout.sought).spokenName + "）";
}

std::string FigureInWords(const DrillState& state) {
    return std::string(CircuitInWords()) + "。" + QuestionInWords(state);
}

std::string QuestionAnnouncement(const DrillState& state) {
    const QuestionLayout& layout = LayoutOf(state);
    return QuestionCellName(state.QuestionNo) + "　" + TitleOf(layout.kind) + "。" +
           GivensInWords(state, layout) + "。" + FactsOf(layout.sought).spokenName + "を求めよう";
}

std::string StatusInWords(int questionNo, int score) {
    return QuestionCellName(questionNo) + "　" + ScoreInWords(score);
}

std::string KeypadEcho(std::string_view entry) {
    // This is checked before the number is read, so a blank entry is heard as クリア rather than ０.
    if (IsBlankEntry(entry)) {
        return "クリア";
    }
    const std::string number = LeadingNumberText(entry);
    // An entry holding no number is echoed as "０", never as silence.
    return FullWidth(number.empty() ? "0" : number);
}

std::string ScoreInWords(int score) {
    return "得点 " + PlainNumberText(score) + " 点";
}

std::string RunEndInWords(int score) {
    return "終了。" + ScoreInWords(score);
}

} // namespace drill
