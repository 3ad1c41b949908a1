/*
 * Turns generated entries, and every question a draw can make, into one text line each, handed to
 * a sink together with a description of the input. EntryLines takes entries from a generator
 * seeded with kSeed. It rebuilds each picked question's state through a scripted draw, then
 * records how the entry reads, is judged, is written back and is keyed. QuestionLines first joins
 * the scripted draws for every combination of kind, R1, R2, tenths and pattern, so that one
 * session uses them in order. It then loads, activates, keys, judges twice, advances and restarts
 * runs, and ends with the exit button.
 */
#include "drill_results.h"

#include "bit_cast.h"
#include "escaped.h"
#include "judging.h"
#include "keypad.h"
#include "layout.h"
#include "number_text.h"
#include "question.h"
#include "scripted.h"
#include "session.h"
#include "spoken_text.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace parity {

namespace {

// 64-bit FNV-1a: each byte is xored in as unsigned, so high bytes do not sign-extend, then
// multiplied by the prime; overflow wraps, which is defined for unsigned integers.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

// Eight hexadecimal digits that tell one text from another.
std::string ShortHash(std::string_view bytes) {
    return Hex(Fnv1a(bytes)).substr(8);
}

std::string Number(long value) {
    return std::to_string(value);
}

// The picked question drawn by the drill, at the picked number and score.
drill::DrillState StateOf(const QuestionPick& q) {
    // The scripted random returns only the draws that make the picked question. QuestionNo is set
    // before the draw; the scored flag and the score are set after it.
    ScriptedRandom random(QuestionScript(q.kind, q.r1, q.r2, q.tenths, q.pattern));
    const FixedClock clock;
    drill::DrillState state;
    state.QuestionNo = static_cast<std::int16_t>(q.questionNo);
    drill::DrawQuestion(state, random, clock);
    state.QuestionScored = q.questionScored;
    // Example: scoredBefore 3 with questionScored true gives 4 * kPointsPerQuestion.
    state.Score = drill::kPointsPerQuestion * (q.scoredBefore + (q.questionScored ? 1 : 0));
    return state;
}

float SoughtValue(const drill::DrillState& state) {
    return drill::ValueOf(state, drill::LayoutOf(state).sought);
}

std::string AnswerOf(const QuestionPick& q) {
    return drill::PlainNumberText(SoughtValue(StateOf(q)));
}

// A double rounded to single precision, infinite beyond the range of a
// float, so that any read value can be written.
float Single(double value) {
    // A double beyond float's range, such as 1e39, becomes a signed infinity, because converting
    // an out-of-range value to float is undefined behaviour. NaN fails the comparison and passes
    // through the cast.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

std::string Optional(const std::optional<std::string>& text) {
    // "~" marks an absent value in every line, so it cannot be confused with an empty text.
    return text ? *text : "~";
}

std::string Describe(const GeneratedEntry& g) {
    const QuestionPick& q = g.question;
    return "entry \"" + Escaped(g.entry) + "\" on question kind " + Number(q.kind) + " R1 " +
           Number(q.r1) + " R2 " + Number(q.r2) + " I " + Number(q.tenths) + "/10 pattern " +
           Number(q.pattern) + " no " + Number(q.questionNo) + (q.questionScored ? " scored" : "") +
           ", float bits " + Hex(g.floatBits).substr(8) + ", key " + Number(g.key);
}

// The verdict on the entry, and the mark, score and message it leaves.
std::string VerdictText(drill::DrillState state, std::string_view entry) {
    const std::optional<drill::Verdict> verdict = drill::Judge(state, entry);
    // When Judge gives no verdict, Record is never called and the line holds only "-".
    if (!verdict) {
        return "-";
    }
    // state is a copy, so the score and flag that Record changes show only in this text and never
    // reach the caller.
    const char* mark = drill::Record(state, *verdict);
    return std::string("J") + (verdict->correct ? "C" : "-") + " " +
           Number(static_cast<long>(verdict->sought)) + " " + mark + " " +
           (verdict->correct ? "~" : drill::AnswerMessage(*verdict)) + " " + Number(state.Score) +
           (state.QuestionScored ? " S" : " -");
}

std::string EntryLine(const GeneratedEntry& g) {
    const drill::DrillState state = StateOf(g.question);
    // The raw bits of the read double are printed, so -0 or a NaN differs even where the decimal
    // text would not.
    const double read = drill::ReadLeadingNumber(g.entry);
    const float readSingle = Single(read);
    // Random bits are written as a float, which covers NaNs, infinities and subnormals as well.
    const auto written = drill::BitCast<float>(g.floatBits);
    return "e " + ShortHash(g.entry) + "|" + Hex(drill::BitCast<std::uint64_t>(read)) + "|" +
           (drill::IsBlankEntry(g.entry) ? "blank" : "-") + "|" + VerdictText(state, g.entry) +
           "|" + drill::PlainNumberText(readSingle) + "|" + drill::SignedNumberText(readSingle) +
           "|" + drill::PlainNumberText(written) + "|" +
           ShortHash(drill::PressKey(g.entry, g.key)) + "|" + ShortHash(drill::KeypadEcho(g.entry));
}

std::string ControlText(const drill::ControlChange& change) {
    std::string text = drill::NameOf(change.control) + "{" + Optional(change.text) + ",";
    // Three cases: "v" for shown, "h" for hidden, "~" when the change leaves visibility alone.
    text += change.shown ? (*change.shown ? "v" : "h") : "~";
    text += change.place ? "," + Number(change.place->x) + ":" + Number(change.place->y) : ",~";
    return text + "," + Optional(change.spokenName) + "}";
}

std::string ControlsText(const std::vector<drill::ControlChange>& changes) {
    std::string text;
    for (const drill::ControlChange& change : changes) {
        text += ControlText(change);
    }
    return text;
}

std::string IdText(const std::optional<drill::ControlId>& id) {
    return id ? drill::NameOf(*id) : "~";
}

// Everything a screen change holds, in one line.
std::string ChangeLine(const char* operation, const drill::ScreenChange& change) {
    std::string line = std::string(operation) + "|" + ControlsText(change.controls) + "|";
    if (change.question) {
        const drill::QuestionShown& q = *change.question;
        line += "q " + Number(q.questionNo) + " " + Number(static_cast<long>(q.kind)) + " " +
                ControlsText(q.layout) + " " + q.figureDescription;
    } else {
        line += "~";
    }
    return line + "|" + (change.end ? change.end->scoreText : "~") + "|" + Optional(change.status) +
           "|" + Optional(change.announcement) + "|" + IdText(change.alert) + "|" +
           IdText(change.focus);
}

// The answer as the keypad composes it: " 0. 3" for 0.3, each press's
// change in a line of its own.
std::string Keyed(drill::Session& session, std::string_view answer, const LineSink& sink,
                  const std::string& input) {
    std::string entry;
    for (const char c : answer) {
        const drill::ScreenChange change =
            session.PressKey(entry, c == '.' ? drill::kPointKey : c - '0');
        sink(ChangeLine("k", change), input + ", a key");
        // The next press builds on the text the session put into the first changed control, or on
        // "" if that control has none.
        entry = change.controls.front().text.value_or("");
    }
    return entry;
}

} // namespace

void EntryLines(long entries, const LineSink& sink) {
    EntryGenerator generator(kSeed, AnswerOf);
    for (long i = 0; i < entries; ++i) {
        const GeneratedEntry g = generator.Next();
        sink(EntryLine(g), Describe(g));
    }
}

void QuestionLines(const LineSink& sink) {
    struct Params {
        int kind, r1, r2, tenths, pattern;
    };
    std::vector<Params> questions;
    std::vector<double> script;
    // 3 kinds × 9 R1 × 9 R2 × 10 tenths × 5 patterns gives 12150 questions.
    for (int kind = 1; kind <= 3; ++kind) {
        for (int r1 = 10; r1 <= 90; r1 += 10) {
            for (int r2 = 10; r2 <= 90; r2 += 10) {
                for (int tenths = 1; tenths <= 10; ++tenths) {
                    for (int pattern = 1; pattern <= 5; ++pattern) {
                        questions.push_back({kind, r1, r2, tenths, pattern});
                        const std::vector<double> draws =
                            QuestionScript(kind, r1, r2, tenths, pattern);
                        // The draws are joined in the same order as questions, so the session
                        // draws the i-th question from the i-th script.
                        script.insert(script.end(), draws.begin(), draws.end());
                    }
                }
            }
        }
    }

    ScriptedRandom random(script);
    const FixedClock clock;
    drill::Session session(random, clock);
    // Load starts the first run before any question is activated.
    sink(ChangeLine("s", session.Load()), "the first run's start");
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const Params& p = questions[i];
        const std::string input = "question kind " + Number(p.kind) + " R1 " + Number(p.r1) +
                                  " R2 " + Number(p.r2) + " I " + Number(p.tenths) +
                                  "/10 pattern " + Number(p.pattern);
        // A run's first question comes with its activation, the others with
        // the next button.
        if (!session.QuestionOnScreen()) {
            sink(ChangeLine("a", session.Activate()), input);
        }
        const float sought = SoughtValue(session.State());
        const std::string right = Keyed(session, drill::PlainNumberText(sought), sink, input);
        // The wrong answer is the sought float plus one, formatted the same way: 0.3 gives "1.3".
        const std::string wrong = drill::PlainNumberText(sought + 1);
        // Half the questions are answered wrongly first, half rightly first.
        const bool rightFirst = i % 2 == 0;
        sink(ChangeLine("j", session.Enter(rightFirst ? right : wrong)), input + ", first answer");
        // The second entry is judged on the same question after the first verdict has been
        // recorded.
        sink(ChangeLine("j", session.Enter(rightFirst ? wrong : right)), input + ", second answer");
        const drill::ScreenChange next = session.Next();
        sink(ChangeLine("n", next), input + ", next");
        if (next.end) {
            // A finished run is followed by a new one, so the next question goes through
            // activation again.
            sink(ChangeLine("s", session.Load()), "a new run's start");
        }
    }
    // The exit line comes after the last question's next.
    sink(ChangeLine("x", session.Exit()), "the exit button");
}

} // namespace parity
