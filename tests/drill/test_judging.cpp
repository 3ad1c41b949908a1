// Judging an entry: the compared value by kind and pattern, marks, points and
// the answer message.

#include "drawn_question.h"
#include "flow.h"
#include "judging.h"
#include "number_text.h"
#include "quantity_names.h"

#include <QtTest>

namespace {

// Kinds passed to DrawnQuestion; the families table below maps each kind and pattern to the
// quantity that is sought.
constexpr int kCurrent = 1;
constexpr int kVoltage = 2;
constexpr int kResistance = 3;

// The marks that Record returns; a press with no verdict shows "" in the sequence tests instead.
const QString kCorrect = "○";
const QString kWrong = "×";

// The question of most rows: R1 60, R2 90, R 150, I 0.3, E1 18, E2 27, E 45,
// on question 4 of a run with 20 points so far.
drill::DrillState QuestionOf(int kind, int pattern) {
    drill::DrillState state = DrawnQuestion(kind, 60, 90, 3, pattern);
    // A question part-way through the run with 20 points, so a correct judgement shows as 30 and a
    // wrong one leaves 20.
    state.QuestionNo = 4;
    state.Score = 20;
    return state;
}

// A verdict on an entry that is judged: a test fails where there is none.
drill::Verdict VerdictOn(const drill::DrillState& state, const QString& entry) {
    // Judge gives no verdict for a blank entry, as blankEntryIsNotJudged checks.
    const std::optional<drill::Verdict> verdict = drill::Judge(state, entry.toStdString());
    if (!verdict) {
        // qFail marks the test failed but cannot leave the calling slot, so a default verdict is
        // handed back for the caller's remaining checks.
        QTest::qFail("the entry got no verdict", __FILE__, __LINE__);
        return {};
    }
    return *verdict;
}

} // namespace

// Each slot ending in _data fills a table, and QtTest runs the slot of the same name once for each
// of its rows.
class TestJudging : public QObject {
    Q_OBJECT

  private slots:
    void comparesWithTheSoughtQuantity_data();
    void comparesWithTheSoughtQuantity();
    void entryRoundsToSinglePrecision_data();
    void entryRoundsToSinglePrecision();
    void wholeVoltsAreCorrect_data();
    void wholeVoltsAreCorrect();
    void blankEntryIsNotJudged_data();
    void blankEntryIsNotJudged();
    void entryWithoutFittingNumberIsWrong_data();
    void entryWithoutFittingNumberIsWrong();
    void questionEarnsItsPointsOnce_data();
    void questionEarnsItsPointsOnce();
    void runScoresAtMostAHundred();
};

void TestJudging::comparesWithTheSoughtQuantity_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<QString>("message"); // after a wrong answer

    // Each family expands into a right row and a wrong row for every pattern in its range. The
    // wrong entry is another quantity of the same question, so judging against the wrong quantity
    // would be caught.
    struct Family {
        const char* name;
        int kind;
        int firstPattern;
        int lastPattern;
        const char* correctEntry;
        const char* wrongEntry; // the value of another quantity of the question
        const char* sought;
        const char* message;
    };
    const Family families[] = {
        {"current, I sought", kCurrent, 1, 5, " 0. 3", " 1 8", "I", "正解は 0.3"},
        {"voltage, E sought", kVoltage, 1, 3, " 4 5", " 1 8", "E", "正解は 45"},
        {"voltage, E1 sought", kVoltage, 4, 5, " 1 8", " 4 5", "E1", "正解は 18"},
        {"resistance, R sought", kResistance, 1, 3, " 1 5 0", " 6 0", "R", "正解は 150"},
        {"resistance, R1 sought", kResistance, 4, 5, " 6 0", " 1 5 0", "R1", "正解は 60"},
    };
    // Fifteen patterns across the families, two rows each: 30 rows.
    for (const Family& f : families) {
        for (int pattern = f.firstPattern; pattern <= f.lastPattern; ++pattern) {
            QTest::addRow("%s, pattern %d: right", f.name, pattern)
                << f.kind << pattern << f.correctEntry << true << f.sought << "";
            QTest::addRow("%s, pattern %d: wrong", f.name, pattern)
                << f.kind << pattern << f.wrongEntry << false << f.sought << f.message;
        }
    }
}

void TestJudging::comparesWithTheSoughtQuantity() {
    QFETCH(int, kind);
    QFETCH(int, pattern);
    QFETCH(QString, entry);
    QFETCH(bool, correct);
    QFETCH(QString, sought);
    QFETCH(QString, message);

    drill::DrillState state = QuestionOf(kind, pattern);
    const drill::Verdict verdict = VerdictOn(state, entry);

    QCOMPARE(verdict.correct, correct);
    QCOMPARE(NameOf(verdict.sought), sought);
    // Record both returns the mark and adds to state's score, so state must stay non-const here.
    QCOMPARE(QString::fromStdString(drill::Record(state, verdict)), correct ? kCorrect : kWrong);
    // 20 points before, plus 10 for a correct answer.
    QCOMPARE(state.Score, correct ? 30 : 20);
    if (!correct) {
        // The message is checked only after a wrong answer and shows the sought value as plain
        // text, e.g. "0.3".
        QCOMPARE(QString::fromStdString(drill::AnswerMessage(verdict)), message);
    }
}

// The entry is read as a double and rounded to single precision before it is
// compared with I = 0.3.
void TestJudging::entryRoundsToSinglePrecision_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("correct");

    QTest::newRow("typed") << "0.3" << true;
    QTest::newRow("no zero before the point") << ".3" << true;
    QTest::newRow("keypad, point first") << " . 3" << true;
    QTest::newRow("trailing zero") << "0.30" << true;
    QTest::newRow("full width") << "０．３" << true;
    // 0.3 as a float is about 0.30000001192, and the next float up is about 0.30000004172. So
    // 0.30000001 rounds onto 0.3's float, while 0.30000004 rounds onto the next one.
    QTest::newRow("within half a float step") << "0.30000001" << true;
    QTest::newRow("a float step away") << "0.30000004" << false;
    QTest::newRow("next hundredth") << "0.31" << false;
    QTest::newRow("ten times too much") << "3" << false;
    // The sign is kept, so -0.3 does not match 0.3.
    QTest::newRow("negative") << "-0.3" << false;
}

void TestJudging::entryRoundsToSinglePrecision() {
    QFETCH(QString, entry);
    QFETCH(bool, correct);

    // Current, pattern 1: I = 0.3 is sought.
    QCOMPARE(VerdictOn(QuestionOf(kCurrent, 1), entry).correct, correct);
}

// Whole volts as a pupil works them out are correct, also where the
// single-precision product of current and resistance is not a whole number.
void TestJudging::wholeVoltsAreCorrect_data() {
    QTest::addColumn<int>("r1");
    QTest::addColumn<int>("r2");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("entry");

    // Columns are R1, R2, current in tenths of an ampere, and pattern. With patterns 4 and 5, E1 =
    // I × R1 = 0.3 × 50 = 15. 0.3 as a float lies slightly above 0.3, so the single-precision
    // product lands just above 15.
    QTest::newRow("0.3 A x 50 ohm, E1 sought") << 50 << 10 << 3 << 4 << "15";
    QTest::newRow("0.6 A x 50 ohm, E1 sought") << 50 << 40 << 6 << 5 << "30";
    QTest::newRow("0.3 A x 90 ohm, E1 sought") << 90 << 10 << 3 << 4 << "27";
    QTest::newRow("0.6 A x 90 ohm, E1 sought") << 90 << 20 << 6 << 5 << "54";
    // Patterns 1 to 3 seek E across R1 + R2, here 40 + 60 = 100 Ω, so 0.3 × 100 = 30.
    QTest::newRow("0.3 A x 100 ohm, E sought") << 40 << 60 << 3 << 1 << "30";
    QTest::newRow("0.6 A x 100 ohm, E sought") << 50 << 50 << 6 << 2 << "60";
    QTest::newRow("0.3 A x 170 ohm, E sought") << 80 << 90 << 3 << 3 << "51";
    QTest::newRow("0.6 A x 170 ohm, E sought") << 90 << 80 << 6 << 1 << "102";
    QTest::newRow("0.3 A x 180 ohm, E sought") << 90 << 90 << 3 << 2 << "54";
    QTest::newRow("0.6 A x 180 ohm, E sought") << 90 << 90 << 6 << 3 << "108";
}

void TestJudging::wholeVoltsAreCorrect() {
    QFETCH(int, r1);
    QFETCH(int, r2);
    QFETCH(int, tenths);
    QFETCH(int, pattern);
    QFETCH(QString, entry);

    // Only Judge is called, so the state can stay const.
    const drill::DrillState state = DrawnQuestion(kVoltage, r1, r2, tenths, pattern);
    QVERIFY(VerdictOn(state, entry).correct);
}

// An entry of nothing but blanks is no answer: the press changes nothing.
void TestJudging::blankEntryIsNotJudged_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("scoredBefore");

    // Rows with scoredBefore set show that a blank press gives no verdict even once the question
    // has earned its points.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("empty after a correct answer") << "" << true;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("tab") << "\t" << false;
    QTest::newRow("line feed") << "\n" << false;
    // The ideographic space counts as a blank, like ASCII space, tab and line feed.
    QTest::newRow("ideographic space") << "\u3000" << false;
    QTest::newRow("all of them") << " \t\n\u3000 " << true;
}

void TestJudging::blankEntryIsNotJudged() {
    QFETCH(QString, entry);
    QFETCH(bool, scoredBefore);

    // Resistance, pattern 4: R1 = 60 is sought.
    drill::DrillState state = QuestionOf(kResistance, 4);
    state.QuestionScored = scoredBefore;

    QVERIFY(!drill::Judge(state, entry.toStdString()));
}

// Any other entry is judged; one without a number reads 0, and a number
// beyond the range of a float can equal no answer.
void TestJudging::entryWithoutFittingNumberIsWrong_data() {
    QTest::addColumn<QByteArray>("entry");

    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("question mark") << QByteArray("？");
    QTest::newRow("point only") << QByteArray(".");
    QTest::newRow("minus only") << QByteArray("-");
    // A carriage return is not among the blanks that make an entry unjudged, so it is judged and
    // is wrong.
    QTest::newRow("carriage return") << QByteArray("\r");
    QTest::newRow("zero") << QByteArray(" 0");
    QTest::newRow("invalid byte") << QByteArray("\xff");
    // With a letter in front, 60 is not taken as the answer, even though R1 is 60.
    QTest::newRow("the answer after a letter") << QByteArray("a60");
    // The first row is the largest finite float; the rows after it lie beyond that range and must
    // still give a wrong verdict rather than none.
    QTest::newRow("largest float") << QByteArray("340282346638528859811704183484516925440");
    QTest::newRow("just beyond a float") << QByteArray("340282356779733661637539395458142568448");
    QTest::newRow("beyond a double") << "1" + QByteArray(400, '0');
    QTest::newRow("beyond a double, negative") << "-1" + QByteArray(400, '0');
    // 1 << 20 is 1,048,576 digits.
    QTest::newRow("a megabyte of digits") << QByteArray(1 << 20, '6');
}

void TestJudging::entryWithoutFittingNumberIsWrong() {
    QFETCH(QByteArray, entry);

    drill::DrillState state = QuestionOf(kResistance, 4);
    const std::optional<drill::Verdict> verdict = drill::Judge(state, entry.toStdString());

    QVERIFY(verdict);
    QVERIFY(!verdict->correct);
    QCOMPARE(NameOf(verdict->sought), "R1");
    QCOMPARE(QString::fromStdString(drill::Record(state, *verdict)), kWrong);
    // The message names the sought R1 value, whatever was entered.
    QCOMPARE(QString::fromStdString(drill::AnswerMessage(*verdict)), "正解は 60");
    QCOMPARE(state.Score, 20);
}

// Judging one question again and again: the question earns its 10 points at
// most once and a wrong answer takes none away; the mark follows the latest
// judgement until the question is answered right, and then stays "○", so
// that it agrees with the score. "" is a press with an empty entry (no
// verdict, no change).
void TestJudging::questionEarnsItsPointsOnce_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QList<int>>("scores");

    // Entries are judged in turn on one shared state; marks and scores give the expected result
    // after each press.
    QTest::newRow("right twice") << QStringList{" 6 0", " 6 0"} << QStringList{kCorrect, kCorrect}
                                 << QList<int>{30, 30};
    QTest::newRow("wrong, then right")
        << QStringList{" 1 5 0", " 6 0"} << QStringList{kWrong, kCorrect} << QList<int>{20, 30};
    QTest::newRow("right, then wrong: the mark stays")
        << QStringList{" 6 0", " 1 5 0"} << QStringList{kCorrect, kCorrect} << QList<int>{30, 30};
    QTest::newRow("right, wrong, right")
        << QStringList{" 6 0", " 1 5 0", "60"} << QStringList{kCorrect, kCorrect, kCorrect}
        << QList<int>{30, 30, 30};
    QTest::newRow("wrong, right, wrong")
        << QStringList{"abc", "60", " 1 5 0"} << QStringList{kWrong, kCorrect, kCorrect}
        << QList<int>{20, 30, 30};
    // The empty press gives no verdict, so no mark, and the score stays at 30.
    QTest::newRow("right, then an empty press")
        << QStringList{" 6 0", ""} << QStringList{kCorrect, ""} << QList<int>{30, 30};
    QTest::newRow("wrong twice") << QStringList{" 1 5 0", "abc"} << QStringList{kWrong, kWrong}
                                 << QList<int>{20, 20};
}

void TestJudging::questionEarnsItsPointsOnce() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, marks);
    QFETCH(QList<int>, scores);

    // The state carries Score and QuestionScored from one press to the next, which is what keeps
    // the points to one award.
    drill::DrillState state = QuestionOf(kResistance, 4);
    for (qsizetype press = 0; press < entries.size(); ++press) {
        const std::optional<drill::Verdict> verdict =
            drill::Judge(state, entries[press].toStdString());
        // Record runs only when there is a verdict, so an empty press leaves the state untouched.
        const QString mark = verdict ? QString::fromStdString(drill::Record(state, *verdict)) : "";
        QCOMPARE(mark, marks[press]);
        QCOMPARE(state.Score, scores[press]);
    }
}

// A whole run, every question answered right three times: 100 points.
void TestJudging::runScoresAtMostAHundred() {
    // A fixed seed and clock make the drawn questions the same on every run.
    drill::MixingRandom random(2024);
    const FixedClock clock;
    drill::DrillState state;
    // StartRun begins the run on a default state; DrawQuestion then sets each question's values.
    drill::StartRun(state);
    do {
        drill::DrawQuestion(state, random, clock);
        // The sought value is turned back into entry text by SignedNumberText, so the entry is
        // correct by construction.
        const float sought = drill::ValueOf(state, drill::LayoutOf(state).sought);
        for (int press = 0; press < 3; ++press) {
            const drill::Verdict verdict =
                VerdictOn(state, QString::fromStdString(drill::SignedNumberText(sought)));
            QVERIFY(verdict.correct);
            drill::Record(state, verdict);
            // Across three correct presses, the score never passes 10 points for each question so
            // far.
            QVERIFY(state.Score <= 10 * state.QuestionNo);
        }
    } while (!drill::AdvanceQuestion(state));
    // At 10 points a question, 100 means every question of the run scored exactly once.
    QCOMPARE(state.Score, 100);
}

QTEST_GUILESS_MAIN(TestJudging)
#include "test_judging.moc"
