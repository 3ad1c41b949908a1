#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Entries for the drill to read, judge and write, made from a seed by the
// test's own arithmetic only, so that every compiler and standard library
// makes the same entries from the same seed: what the keypad composes,
// typed and full-width numbers with signs, points and blanks, long digit
// runs, subnormal and out-of-range values, answers close to the correct one,
// junk and invalid UTF-8.
namespace parity {

// The question an entry is judged against, as the draw picks it.
struct QuestionPick {
    int kind;   // 1 to 3
    int r1;     // 10 to 90 ohms
    int r2;     // 10 to 90 ohms
    int tenths; // the current in tenths of an ampere, 1 to 10
    int pattern;
    int questionNo;   // 1 to 10
    int scoredBefore; // earlier questions that earned their points
    bool questionScored;
};

struct GeneratedEntry {
    std::string entry;
    QuestionPick question;
    // A float's bits, any of the 2^32, written as well.
    std::uint32_t floatBits;
    // A keypad index pressed on the entry, -1 to 12 (the two ends are no key).
    int key;
};

// SplitMix64: the same numbers from the same seed everywhere.
class SeededNumbers {
  public:
    explicit SeededNumbers(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number from 0 to count - 1.
    int Below(int count);
    bool OneIn(int count) { return Below(count) == 0; }

  private:
    std::uint64_t state_;
};

// The correct answer to a question as the drill writes it ("0.3", "150").
using AnswerText = std::string (*)(const QuestionPick& question);

class EntryGenerator {
  public:
    EntryGenerator(std::uint64_t seed, AnswerText answerOf) : numbers_(seed), answerOf_(answerOf) {}
    GeneratedEntry Next();

  private:
    std::string Entry(const QuestionPick& question);
    std::string Keypad();
    std::string Typed(bool fullWidth);
    std::string LongDigits();
    std::string Subnormal();
    std::string OutOfRange();
    std::string NearAnswer(const QuestionPick& question);
    std::string Junk();
    std::string InvalidUtf8();

    std::string Digits(int count);
    std::string Blank();
    std::string MaybeFullWidth(std::string_view halfWidth);

    SeededNumbers numbers_;
    AnswerText answerOf_;
};

} // namespace parity
