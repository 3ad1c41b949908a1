#include "entry_generator.h"

#include <array>

namespace parity {

namespace {

// Bytes that are not UTF-8, or end a sequence too early, each on its own:
// a stray lead or continuation byte, truncated sequences, overlong forms of a
// blank, a digit and the ideographic space, a surrogate and a code point
// beyond U+10FFFF.
constexpr std::array<std::string_view, 10> kBrokenUtf8 = {
    "\xff",
    "\x80",
    "\xe3\x80",
    "\xef\xbc",
    "\xc0\xa0",
    "\xc0\xb5",
    "\xf0\x83\x80\x80",
    "\xed\xa0\x80",
    "\xf4\x90\x80\x80",
    "\xfe",
};

// Pieces that are not numbers, or end one.
const std::array<std::string, 26> kJunk = {
    "abc", "e5", "E3", "0x10", "NaN", "inf", "-infinity",          "∞", "？",     "・", "😀",  "\r",
    ",",   "..", "--", "+-",   "1",   "5",   std::string(1, '\0'), " ", "\u3000", "１", "．", "－",
    "＋",  "\t",
};

// Decimal digits just around the edges of the doubles, each with the number of
// zeros between the point and its first digit: half the smallest subnormal
// (below it everything reads as 0), the smallest subnormal, the largest
// subnormal and the smallest normal double.
struct Edge {
    int zeros;
    std::string_view digits;
};
constexpr std::array<Edge, 4> kSmallEdges = {{
    {323, "24703282292062327208828439643411068618252990130716238221279284125033775363510"},
    {323, "49406564584124654417656879286822137236505980261432476442558568250067550727020"},
    {307, "22250738585072008890245868760858598876504231122409594654935248025624400092282"},
    {307, "22250738585072013830902327173324040642192159804623318305533274168872044348139"},
}};

// The first digits of the largest double, of the number halfway to the next
// power of two, from which on numbers read as infinity, and of 2^1024.
constexpr std::array<std::string_view, 3> kLargeEdges = {
    "17976931348623157081452742373170435679807056752584499659891747680315726078002",
    "17976931348623158079372897140530341507993413271003782693617377898044496829276",
    "17976931348623159077293051907890247336179769789423065727343008115773267580550",
};

std::string_view FullWidthOf(char c) {
    constexpr std::array<std::string_view, 10> kDigits = {"０", "１", "２", "３", "４",
                                                          "５", "６", "７", "８", "９"};
    if (c >= '0' && c <= '9') {
        return kDigits[static_cast<std::size_t>(c - '0')];
    }
    switch (c) {
    case '.':
        return "．";
    case '+':
        return "＋";
    case '-':
        return "－";
    case ' ':
        return "\u3000";
    default:
        return {};
    }
}

// The number just below a plain decimal by one in its last digit, with the
// digits taken from the place before it: "150" gives "149", "0.3" "0.2".
std::string OneLessInTheLastDigit(std::string text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.') {
            continue;
        }
        if (text[i] != '0') {
            --text[i];
            return text;
        }
        text[i] = '9';
    }
    return text;
}

} // namespace

std::uint64_t SeededNumbers::Next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int SeededNumbers::Below(int count) {
    return static_cast<int>((Next() >> 11) % static_cast<std::uint64_t>(count));
}

GeneratedEntry EntryGenerator::Next() {
    GeneratedEntry generated;
    QuestionPick& q = generated.question;
    q.kind = 1 + numbers_.Below(3);
    q.r1 = 10 * (1 + numbers_.Below(9));
    q.r2 = 10 * (1 + numbers_.Below(9));
    q.tenths = 1 + numbers_.Below(10);
    q.pattern = 1 + numbers_.Below(5);
    q.questionNo = 1 + numbers_.Below(10);
    q.scoredBefore = numbers_.Below(q.questionNo);
    q.questionScored = numbers_.OneIn(2);
    generated.floatBits = static_cast<std::uint32_t>(numbers_.Next() >> 32);
    generated.key = numbers_.Below(14) - 1;
    generated.entry = Entry(q);
    return generated;
}

// Every random number is drawn in a statement of its own: the order in which
// the operands of one expression are evaluated differs between compilers.
std::string EntryGenerator::Entry(const QuestionPick& question) {
    const int shape = numbers_.Below(100);
    if (shape < 15) {
        return Keypad();
    }
    if (shape < 30) {
        return Typed(false);
    }
    if (shape < 42) {
        return Typed(true);
    }
    if (shape < 50) {
        return LongDigits();
    }
    if (shape < 58) {
        return Subnormal();
    }
    if (shape < 65) {
        return OutOfRange();
    }
    if (shape < 85) {
        return NearAnswer(question);
    }
    if (shape < 92) {
        return Junk();
    }
    return InvalidUtf8();
}

// What the keypad composes: " 7" for a digit, "." for the point, and now and
// then the clear key.
std::string EntryGenerator::Keypad() {
    std::string entry;
    const int presses = 1 + numbers_.Below(10);
    for (int i = 0; i < presses; ++i) {
        const int key = numbers_.Below(24);
        if (key == 0) {
            entry.clear();
        } else if (key < 3) {
            entry += '.';
        } else {
            entry += ' ';
            entry += static_cast<char>('0' + key % 10);
        }
    }
    return entry;
}

// A number as typed: a sign, digits with blanks among them, a point and
// more digits, then something that ends it.
std::string EntryGenerator::Typed(bool fullWidth) {
    std::string entry;
    if (numbers_.OneIn(6)) {
        entry += Blank();
    }
    if (numbers_.OneIn(3)) {
        entry += numbers_.OneIn(2) ? '-' : '+';
    }
    const int integerDigits = numbers_.Below(8);
    for (int i = 0; i < integerDigits; ++i) {
        entry += Digits(1);
        if (numbers_.OneIn(10)) {
            entry += Blank();
        }
    }
    if (numbers_.OneIn(2)) {
        entry += '.';
        entry += Digits(numbers_.Below(8));
    }
    if (numbers_.OneIn(4)) {
        entry += kJunk[static_cast<std::size_t>(numbers_.Below(static_cast<int>(kJunk.size())))];
    }
    return fullWidth ? MaybeFullWidth(entry) : entry;
}

// Tens to hundreds of digits, perhaps after a run of zeros, with the point
// anywhere or nowhere.
std::string EntryGenerator::LongDigits() {
    std::string digits = numbers_.OneIn(3) ? std::string(numbers_.Below(400), '0') : "";
    digits += Digits(20 + numbers_.Below(780));
    if (!numbers_.OneIn(3)) {
        digits.insert(static_cast<std::size_t>(numbers_.Below(static_cast<int>(digits.size()) + 1)),
                      1, '.');
    }
    return (numbers_.OneIn(4) ? "-" : "") + digits;
}

// Numbers from the smallest normal double down past the smallest subnormal,
// where they read as 0; a quarter of them start like one of the edges.
std::string EntryGenerator::Subnormal() {
    if (numbers_.OneIn(4)) {
        const Edge& edge = kSmallEdges[static_cast<std::size_t>(
            numbers_.Below(static_cast<int>(kSmallEdges.size())))];
        const auto kept = static_cast<std::size_t>(10 + numbers_.Below(68));
        return "0." + std::string(static_cast<std::size_t>(edge.zeros), '0') +
               std::string(edge.digits.substr(0, kept)) + Digits(numbers_.Below(20));
    }
    const auto zeros = static_cast<std::size_t>(300 + numbers_.Below(30));
    return "0." + std::string(zeros, '0') + Digits(1 + numbers_.Below(40));
}

// Whole numbers around the largest double and beyond it.
std::string EntryGenerator::OutOfRange() {
    std::string digits;
    if (numbers_.OneIn(2)) {
        const std::string_view edge = kLargeEdges[static_cast<std::size_t>(
            numbers_.Below(static_cast<int>(kLargeEdges.size())))];
        digits = std::string(edge.substr(0, static_cast<std::size_t>(15 + numbers_.Below(60))));
        digits += Digits(309 - static_cast<int>(digits.size()));
    } else {
        digits = static_cast<char>('1' + numbers_.Below(9));
        digits += Digits(300 + numbers_.Below(20));
    }
    if (numbers_.OneIn(3)) {
        digits += '.' + Digits(numbers_.Below(10));
    }
    return (numbers_.OneIn(3) ? "-" : "") + digits;
}

// The correct answer in any of the forms a pupil might enter it, or a number
// just beside it, above or below, that reads as the same float or not.
std::string EntryGenerator::NearAnswer(const QuestionPick& question) {
    const std::string answer = answerOf_(question);
    const bool hasPoint = answer.find('.') != std::string::npos;
    switch (numbers_.Below(8)) {
    case 0:
        return answer;
    case 1:
        return answer + (hasPoint ? "" : ".") + std::string(1 + numbers_.Below(4), '0');
    case 2:
        return std::string(1 + numbers_.Below(3), '0') + answer;
    case 3:
        return "+" + answer;
    case 4: {
        std::string keypad;
        for (const char c : answer) {
            keypad += c == '.' ? "." : std::string(" ") + c;
        }
        return keypad;
    }
    case 5:
        return MaybeFullWidth(answer);
    case 6: {
        const auto zeros = static_cast<std::size_t>(numbers_.Below(12));
        return answer + (hasPoint ? "" : ".") + std::string(zeros, '0') +
               static_cast<char>('1' + numbers_.Below(9));
    }
    default:
        return OneLessInTheLastDigit(answer) + (hasPoint ? "" : ".") +
               std::string(1 + numbers_.Below(12), '9');
    }
}

std::string EntryGenerator::Junk() {
    std::string entry;
    const int pieces = 1 + numbers_.Below(4);
    for (int i = 0; i < pieces; ++i) {
        entry += kJunk[static_cast<std::size_t>(numbers_.Below(static_cast<int>(kJunk.size())))];
    }
    return entry;
}

// A typed or full-width number with a broken sequence somewhere in it, also
// in the middle of a full-width character.
std::string EntryGenerator::InvalidUtf8() {
    std::string entry = Typed(numbers_.OneIn(2));
    const std::string_view broken =
        numbers_.OneIn(4) ? std::string_view(kBrokenUtf8[static_cast<std::size_t>(
                                numbers_.Below(static_cast<int>(kBrokenUtf8.size())))])
                          : std::string_view();
    const auto at = static_cast<std::size_t>(numbers_.Below(static_cast<int>(entry.size()) + 1));
    if (broken.empty()) {
        entry.insert(at, 1, static_cast<char>(0x80 + numbers_.Below(0x80)));
    } else {
        entry.insert(at, broken);
    }
    return entry;
}

std::string EntryGenerator::Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + numbers_.Below(10));
    }
    return digits;
}

std::string EntryGenerator::Blank() {
    constexpr std::array<std::string_view, 4> kBlanks = {" ", "\t", "\n", "\u3000"};
    return std::string(
        kBlanks[static_cast<std::size_t>(numbers_.Below(static_cast<int>(kBlanks.size())))]);
}

// Each digit, point, sign and blank in full width or not, at random, as an
// input method mixes them.
std::string EntryGenerator::MaybeFullWidth(std::string_view halfWidth) {
    std::string out;
    for (const char c : halfWidth) {
        const std::string_view full = FullWidthOf(c);
        if (!full.empty() && !numbers_.OneIn(4)) {
            out += full;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace parity
