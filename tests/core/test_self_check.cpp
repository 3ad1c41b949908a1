// The drill's main paths in plain C++, for every compiler the drill is built
// with (GCC, clang, em++ under Node): reading entries, writing numbers,
// judging, the random source, and a whole session run on scripted draws.
// Every failed check is printed; any failure makes the exit status 1.

#include "bit_cast.h"
#include "escaped.h"
#include "judging.h"
#include "keypad.h"
#include "number_text.h"
#include "question.h"
#include "screen_reading.h"
#include "scripted.h"
#include "session.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// These counters are shared by every check group and read once at the end by main.
int checks = 0;
int failures = 0;

// Every check is counted, but only failing ones are printed.
void Expect(bool holds, const std::string& what) {
    ++checks;
    if (!holds) {
        ++failures;
        std::printf("FAIL %s\n", what.c_str());
    }
}

// Both texts are escaped so that blanks, full-width characters and invalid bytes can be read in
// the failure line.
void ExpectText(const std::string& actual, const std::string& expected, const std::string& what) {
    Expect(actual == expected,
           what + ": \"" + Escaped(actual) + "\", expected \"" + Escaped(expected) + "\"");
}

// Doubles are compared by their bits rather than with ==, so -0.0 differs from 0.0 and a result
// one unit off still fails.
std::string BitsOf(double value) {
    return Hex(drill::BitCast<std::uint64_t>(value));
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string Repeated(char c, std::size_t count) {
    return std::string(count, c);
}

// The cases pin down the reading rules. Space, tab, line feed and ideographic space are skipped,
// and full-width digits, points and minus count. A second point, an exponent, a comma or an
// invalid or surrogate byte ends the number. Text with no number reads as 0, and digits beyond a
// double give signed infinity.
void CheckReading() {
    struct Case {
        const char* name;
        std::string text;
        double expected;
    };
    const Case cases[] = {
        {"keypad digits and point", " 1 2. 5", 12.5},
        {"keypad point first", ". 5", 0.5},
        {"second point ends the number", " 1.. 5", 1.0},
        {"plain decimal", "0.3", 0.3},
        {"trailing zeros", "0.30", 0.3},
        {"leading zeros", "007.50", 7.5},
        {"minus", "-2", -2.0},
        {"minus zero", "-0", -0.0},
        {"plus before a point", "+.5", 0.5},
        {"blank after the sign", "- 5", -5.0},
        {"tab, line feed and ideographic space", "\t1\n2\u3000", 12.0},
        {"full-width digits and point", "１．５", 1.5},
        {"full-width minus", "－５", -5.0},
        {"exponent is not read", "1e5", 1.0},
        {"decimal comma ends the number", "1,5", 1.0},
        {"letters only", "abc", 0.0},
        {"two signs", "+-5", 0.0},
        {"invalid byte ends the number",
         "1\xff"
         "2",
         1.0},
        {"surrogate ends the number",
         "1\xed\xa0\x80"
         "2",
         1.0},
        {"overlong digit", "\xc0\xb5", 0.0},
        {"beyond a double", "1" + Repeated('0', 400), kInfinity},
        {"negative, beyond a double", "-" + Repeated('9', 400), -kInfinity},
        {"the largest double", "17976931348623157" + Repeated('0', 292),
         std::numeric_limits<double>::max()},
        {"smallest normal double", "0." + Repeated('0', 307) + "22250738585072014",
         std::numeric_limits<double>::min()},
        {"smallest subnormal", "0." + Repeated('0', 323) + "49406564584124654",
         std::numeric_limits<double>::denorm_min()},
        {"half the smallest subnormal is 0", "0." + Repeated('0', 323) + "24703282292062327", 0.0},
        {"above half the smallest subnormal", "0." + Repeated('0', 323) + "24703282292062328",
         std::numeric_limits<double>::denorm_min()},
        {"too small to tell from zero", "0." + Repeated('0', 400) + "1", 0.0},
        {"nines after the point round to 1", "0." + Repeated('9', 5000), 1.0},
        {"leading zeros before digits", Repeated('0', 5000) + "123", 123.0},
    };
    for (const Case& c : cases) {
        ExpectText(BitsOf(drill::ReadLeadingNumber(c.text)), BitsOf(c.expected),
                   std::string("reading, ") + c.name);
    }

    struct BlankCase {
        const char* name;
        const char* text;
        bool blank;
    };
    // Only the four blanks listed count as blank. A carriage return does not, and neither does an
    // overlong encoding of a space.
    const BlankCase blanks[] = {
        {"empty", "", true},
        {"all four blanks", " \t\n\u3000", true},
        {"carriage return", "\r", false},
        {"keypad digit", " 0", false},
        {"overlong blank", "\xc0\xa0", false},
    };
    for (const BlankCase& c : blanks) {
        Expect(drill::IsBlankEntry(c.text) == c.blank, std::string("blank entry, ") + c.name);
    }
}

// Each value is written twice. The signed form puts a space where a minus would go for anything
// not negative, and negative zero writes as "0" in both forms. Values keep seven significant
// digits, ties go to the even digit, and no exponent is used even at the ends of the float range.
void CheckWriting() {
    struct Case {
        const char* name;
        float value;
        const char* plain;
        const char* signedText;
    };
    const Case cases[] = {
        {"zero", 0.0f, "0", " 0"},
        {"negative zero", -0.0f, "0", " 0"},
        {"a current", 0.3f, "0.3", " 0.3"},
        {"a total resistance", 150.0f, "150", " 150"},
        {"negative", -2.0f, "-2", "-2"},
        {"a third", 1.0f / 3, "0.3333333", " 0.3333333"},
        {"seventh digit carries", 1.99999988f, "2", " 2"},
        {"eight digits keep seven", 12345678.0f, "12345680", " 12345680"},
        {"a tie rounds to the even digit", 10000005.0f, "10000000", " 10000000"},
        {"a tie after the point", 100000.25f, "100000.2", " 100000.2"},
        {"a tie rounds up to the even digit", 100000.75f, "100000.8", " 100000.8"},
        {"large, no exponent", 1e20f, "100000000000000000000", " 100000000000000000000"},
        {"small, no exponent", 1e-7f, "0.0000001", " 0.0000001"},
        {"largest float", std::numeric_limits<float>::max(),
         "340282300000000000000000000000000000000", " 340282300000000000000000000000000000000"},
        {"smallest float", std::numeric_limits<float>::denorm_min(),
         "0.000000000000000000000000000000000000000000001401298",
         " 0.000000000000000000000000000000000000000000001401298"},
        {"infinity", std::numeric_limits<float>::infinity(), "Infinity", " Infinity"},
    };
    for (const Case& c : cases) {
        ExpectText(drill::PlainNumberText(c.value), c.plain, std::string("writing, ") + c.name);
        ExpectText(drill::SignedNumberText(c.value), c.signedText,
                   std::string("writing with a sign place, ") + c.name);
    }
    // The full score of ten correct questions, 100, is written without a point.
    ExpectText(drill::PlainNumberText(100), "100", "writing the full score");
}

// Each case draws one question from a scripted draw and judges one entry. For example,
// "0.30000001" is taken as correct for 0.3 A because the test expects it to read as the same
// float, while "0.3000001" is expected to be wrong. The message is checked only after a wrong
// verdict and is otherwise expected to be empty.
void CheckJudging() {
    struct Case {
        const char* name;
        int kind, r1, r2, tenths, pattern;
        const char* entry;
        bool correct;
        const char* message; // "" after a correct answer
    };
    const Case cases[] = {
        {"current keyed in", 1, 30, 50, 3, 1, " 0. 3", true, ""},
        {"current read as a float", 1, 30, 50, 3, 1, "0.30000001", true, ""},
        {"current just beside", 1, 30, 50, 3, 1, "0.3000001", false, "正解は 0.3"},
        {"voltage worked out exactly", 2, 20, 30, 3, 3, "15", true, ""},
        {"voltage wrong", 2, 20, 30, 3, 3, "16", false, "正解は 15"},
        {"total resistance full width", 3, 60, 90, 5, 1, "１５０", true, ""},
        {"resistance beyond a float", 3, 60, 90, 5, 4, "1000000000000000000000000000000000000000",
         false, "正解は 60"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(QuestionScript(c.kind, c.r1, c.r2, c.tenths, c.pattern));
        const FixedClock clock;
        drill::DrillState state;
        // The question is drawn as the first of a run.
        state.QuestionNo = 1;
        drill::DrawQuestion(state, random, clock);
        // A missing verdict fails the check instead of being dereferenced.
        const std::optional<drill::Verdict> verdict = drill::Judge(state, c.entry);
        const std::string what = std::string("judging, ") + c.name;
        Expect(verdict && verdict->correct == c.correct, what);
        ExpectText(verdict && !verdict->correct ? drill::AnswerMessage(*verdict) : "", c.message,
                   what + ", message");
    }
}

// Fixed bits after Reseed(56) pin down the generator, so any build whose mixing differs fails
// here.
void CheckRandomSource() {
    // SplitMix64 and the seed's bits are the same on every build.
    drill::MixingRandom random(12345);
    random.Reseed(56);
    const double u = random.Next();
    ExpectText(BitsOf(u), "3fe15475cfe4fa2c", "the generator after reseeding");
}

// A run of ten questions on scripted draws: the first three answered, the
// rest left.
void CheckSessionRun() {
    ScriptedRandom random(Questions({
        QuestionScript(1, 30, 50, 3, 1), // the current from R1 and E1
        QuestionScript(2, 20, 40, 5, 3), // the total voltage from R1, R2 and I
        QuestionScript(3, 60, 90, 5, 1), // the total resistance from R1 and R2
    }));
    // The clock's seconds, 7, are the value the run-start check expects as the last reseed.
    const FixedClock clock("09:15:07");
    drill::Session session(random, clock);

    using drill::ControlName;
    using screen_reading::TextOf;
    const drill::ScreenChange start = session.Load();
    ExpectText(TextOf(start, {ControlName::Text1, 10}).value_or("~"), "10",
               "run start, last progress cell");
    ExpectText(screen_reading::SpokenNameOf(start, {ControlName::Text2, 1}).value_or("~"),
               "第1問 未解答", "run start, first mark cell");
    ExpectText(start.status.value_or("~"), "第1問　得点 0 点", "run start, status");
    Expect(!random.Reseeds().empty() && random.Reseeds().back() == 7.0,
           "run start, the clock's seconds stir the generator");

    drill::ScreenChange shown = session.Activate();
    ExpectText(TextOf(shown, {ControlName::Label10}).value_or("~"), "電流を求めよう",
               "question 1, title");
    ExpectText(shown.announcement.value_or("~"),
               "第1問　電流を求めよう。Ｒ１ 30 Ω、Ｅ１ 9 Ｖ。Ｉを求めよう",
               "question 1, announcement");
    std::string entry;
    // Each press takes the entry so far and returns the new entry text in Text7. Carrying it
    // forward through 0, point and 3 gives " 0. 3", the form the reading cases accept.
    for (const int key : {0, drill::kPointKey, 3}) {
        entry = TextOf(session.PressKey(entry, key), {ControlName::Text7}).value_or("~");
    }
    ExpectText(entry, " 0. 3", "question 1, keyed entry");
    drill::ScreenChange judged = session.Enter(entry);
    // A correct answer sets the alert on the first mark cell and raises the score to 10.
    Expect(judged.alert == drill::ControlId{ControlName::Text2, 1} &&
               TextOf(judged, {ControlName::Text12}) == "10",
           "question 1, correct and scored");
    ExpectText(judged.announcement.value_or("~"), "正解。得点 10 点", "question 1, announcement");

    shown = session.Next();
    Expect(!shown.end, "question 1, the run goes on");
    Expect(shown.question.has_value(), "question 1, the next question follows");
    ExpectText(shown.question ? shown.question->figureDescription : "~",
               "抵抗Ｒ１と抵抗Ｒ２を電池につないだ直列回路。Ｒ１ 20 Ω、Ｒ２ 40 Ω、Ｉ 0.5 "
               "Ａ、電圧を求めよう（全体の電圧Ｅ）",
               "question 2, figure");
    // The total voltage is (20 + 40) × 0.5 = 30 V, so 29 is wrong.
    judged = session.Enter("29");
    // After a wrong answer the alert goes to Label9, and because the score does not change, no new
    // score text appears.
    Expect(judged.alert == drill::ControlId{ControlName::Label9} &&
               !TextOf(judged, {ControlName::Text12}),
           "question 2, wrong");
    ExpectText(judged.announcement.value_or("~"), "不正解、正解は 30", "question 2, announcement");
    Expect(!session.Next().end, "question 2, the run goes on");

    // The total resistance is 60 + 90 = 150, entered in full-width digits. The score becomes 20
    // and no Text5 box appears.
    judged = session.Enter("１５０");
    Expect(TextOf(judged, {ControlName::Text12}) == "20" && !TextOf(judged, {ControlName::Text5}),
           "question 3, total resistance has no box");
    ExpectText(screen_reading::SpokenNameOf(judged, {ControlName::Text2, 3}).value_or("~"),
               "第3問 正解", "question 3, mark cell");

    drill::ScreenChange next;
    // At most eight presses of Next move from question 3 past question 10, and the loop stops as
    // soon as the end appears. Questions 4 to 10 go unanswered, so the final score is two correct
    // answers × 10 = 20.
    for (int question = 3; question <= 10 && !next.end; ++question) {
        next = session.Next();
    }
    Expect(next.end.has_value() && session.Ended(), "the run ends after the tenth question");
    // The end's score is read only when the end actually came.
    if (next.end) {
        ExpectText(next.end->scoreText, "得点 20 点", "run end, score");
        ExpectText(next.announcement.value_or("~"), "終了。得点 20 点", "run end, announcement");
    }
    Expect(session.Next().Empty(), "the next button after the end changes nothing");
}

} // namespace

int main() {
    // Every group runs even after earlier failures, so one run reports all failing checks.
    CheckReading();
    CheckWriting();
    CheckJudging();
    CheckRandomSource();
    CheckSessionRun();
    std::printf("core self-check: %d checks, %d failed\n", checks, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
