// A run as every front end plays it: what each operation of the session
// changes on the screen and says.

#include "layout.h"
#include "screen_reading.h"
#include "scripted.h"
#include "session.h"

#include <QtTest>

namespace {

using drill::ControlId;
using drill::ControlName;
using screen_reading::ShownOf;
using screen_reading::SpokenNameOf;
using screen_reading::TextOf;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A text the change gives a control, or "~" where it leaves the control's text.
QString Text(const drill::ScreenChange& change, ControlId id) {
    return Q(TextOf(change, id).value_or("~"));
}

QString Words(const std::optional<std::string>& words) {
    return Q(words.value_or("~"));
}

// Resistance, pattern 4: R1 = 60 and R2 = 90 at 0.2 A, R1 asked; E1 = 12.
std::vector<double> ResistanceQuestion() {
    return QuestionScript(3, 60, 90, 2, 4);
}

// A session on scripted draws and a clock at 12:34:56.
struct Played {
    explicit Played(std::vector<double> script = {}) : random(std::move(script)) {}
    // The run loaded and its first question on the screen.
    drill::ScreenChange Started() {
        session.Load();
        return session.Activate();
    }
    ScriptedRandom random;
    FixedClock clock;
    drill::Session session{random, clock};
};

} // namespace

class TestSession : public QObject {
    Q_OBJECT

  private slots:
    void loadPlacesTheCellsAndSeeds();
    void activateAsksTheFirstQuestionOnce();
    void startLoadsAndAsksAtOnce();
    void questionIsLaidOutAndAnnounced_data();
    void questionIsLaidOutAndAnnounced();
    void titleNamesWhatIsSought_data();
    void titleNamesWhatIsSought();
    void keypadPressIsHeard_data();
    void keypadPressIsHeard();
    void enterJudgesAndSaysSo_data();
    void enterJudgesAndSaysSo();
    void blankEntryChangesNothing();
    void nextEmptiesAndAsksTheNextQuestion();
    void tenthNextEndsTheRun();
    void exitEndsTheRunAtOnce();
    void loadAfterTheEndStartsAfresh();
    void runLoadedTwiceStartsOnce();
};

void TestSession::loadPlacesTheCellsAndSeeds() {
    Played played;
    const drill::ScreenChange start = played.session.Load();

    QCOMPARE(Text(start, {ControlName::Text1, 1}), QStringLiteral("1"));
    QCOMPARE(Text(start, {ControlName::Text1, 10}), QStringLiteral("10"));
    QCOMPARE(Words(SpokenNameOf(start, {ControlName::Text1, 3})), QStringLiteral("第3問"));
    QCOMPARE(Text(start, {ControlName::Text2, 10}), QString());
    QCOMPARE(Words(SpokenNameOf(start, {ControlName::Text2, 10})), QStringLiteral("第10問 未解答"));
    QCOMPARE(Text(start, {ControlName::Text12}), QStringLiteral("0"));
    QCOMPARE(Words(start.status), QStringLiteral("第1問　得点 0 点"));
    // Left edges 86, 122, … 410: cells 41 wide at a 36-pixel step.
    const auto place = [&](ControlId id) {
        const auto at = screen_reading::PlaceOf(start, id);
        return at ? QPoint(at->x, at->y) : QPoint(-1, -1);
    };
    QCOMPARE(place({ControlName::Text1, 1}), QPoint(86, 445));
    QCOMPARE(place({ControlName::Text1, 10}), QPoint(410, 445));
    QCOMPARE(place({ControlName::Text2, 2}), QPoint(122, 477));
    // A keyboard pupil types the answer first; the exit button would end the
    // run at the first Space or Enter.
    QCOMPARE(start.focus, std::optional(ControlId{ControlName::Text7}));
    // The generator is stirred by the clock's seconds, and no question is
    // drawn before the window is shown.
    QCOMPARE(played.random.Reseeds(), std::vector<double>{56});
    QCOMPARE(played.random.Draws(), 0);
    QVERIFY(!start.question);
    QVERIFY(!played.session.QuestionOnScreen());
}

void TestSession::activateAsksTheFirstQuestionOnce() {
    Played played(ResistanceQuestion());
    played.session.Load();

    const drill::ScreenChange first = played.session.Activate();
    QVERIFY(first.question);
    QCOMPARE(first.question->questionNo, 1);
    QVERIFY(played.session.QuestionOnScreen());
    // The window activated again (a window manager's focus coming back)
    // changes nothing.
    QVERIFY(played.session.Activate().Empty());
    QCOMPARE(played.random.Draws(), 5);
}

void TestSession::startLoadsAndAsksAtOnce() {
    Played played(ResistanceQuestion());
    const drill::ScreenChange start = played.session.Start();

    QCOMPARE(Text(start, {ControlName::Text1, 10}), QStringLiteral("10"));
    QCOMPARE(start.focus, std::optional(ControlId{ControlName::Text7}));
    QVERIFY(start.question);
    QCOMPARE(Text(start, {ControlName::Text5}), QStringLiteral("？"));
    QCOMPARE(Words(start.status), QStringLiteral("第1問　得点 0 点"));
    QCOMPARE(Words(start.announcement),
             QStringLiteral("第1問　抵抗を求めよう。Ｅ１ 12 Ｖ、Ｉ 0.2 Ａ。Ｒ１を求めよう"));
}

void TestSession::questionIsLaidOutAndAnnounced_data() {
    QTest::addColumn<std::vector<double>>("script");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("announcement");

    QTest::newRow("current from R1 and E1")
        << QuestionScript(1, 30, 60, 5, 1) << QStringLiteral("電流を求めよう")
        << QStringLiteral("第1問　電流を求めよう。Ｒ１ 30 Ω、Ｅ１ 15 Ｖ。Ｉを求めよう");
    QTest::newRow("total voltage")
        << QuestionScript(2, 30, 60, 9, 2) << QStringLiteral("電圧を求めよう")
        << QStringLiteral("第1問　電圧を求めよう。Ｒ２ 60 Ω、Ｉ 0.9 Ａ、Ｅ１ 27 Ｖ。"
                          "全体の電圧Ｅを求めよう");
    QTest::newRow("total resistance")
        << QuestionScript(3, 60, 90, 2, 1) << QStringLiteral("全体の抵抗Ｒを求めよう")
        << QStringLiteral("第1問　抵抗を求めよう。Ｒ１ 60 Ω、Ｒ２ 90 Ω。全体の抵抗Ｒを求めよう");
}

void TestSession::questionIsLaidOutAndAnnounced() {
    QFETCH(std::vector<double>, script);
    QFETCH(QString, title);
    QFETCH(QString, announcement);

    Played played(script);
    const drill::ScreenChange question = played.Started();

    QVERIFY(question.question);
    QCOMPARE(question.question->questionNo, 1);
    QCOMPARE(Text(question, {ControlName::Label10}), title);
    QCOMPARE(Words(question.announcement), announcement);
    QCOMPARE(Words(question.status), QStringLiteral("第1問　得点 0 点"));
    QVERIFY(
        Q(question.question->figureDescription).startsWith(QStringLiteral("抵抗Ｒ１と抵抗Ｒ２")));
    QVERIFY(played.session.QuestionOnScreen());
}

// Where the sought quantity's box shows "？", the title names the kind;
// where no box can show it (the total resistance), the title names the
// quantity, so that the pupil knows whether R1, R2 or R is asked.
void TestSession::titleNamesWhatIsSought_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("title");

    const QString kinds[] = {"", "電流を求めよう", "電圧を求めよう", "抵抗を求めよう"};
    for (int kind = 1; kind <= 3; ++kind) {
        for (int pattern = 1; pattern <= 5; ++pattern) {
            const bool totalResistance = kind == 3 && pattern <= 3;
            QTest::addRow("kind %d, pattern %d", kind, pattern)
                << kind << pattern
                << (totalResistance ? QStringLiteral("全体の抵抗Ｒを求めよう") : kinds[kind]);
        }
    }
}

void TestSession::titleNamesWhatIsSought() {
    QFETCH(int, kind);
    QFETCH(int, pattern);
    QFETCH(QString, title);

    Played played(QuestionScript(kind, 30, 60, 5, pattern));
    const drill::ScreenChange question = played.Started();

    QCOMPARE(Text(question, {ControlName::Label10}), title);
    // The title fits the title label at the window font: nine characters of
    // at most 19 px in its 241 px.
    QVERIFY(title.size() * 19 <= 241);
    // Every shown box holds a value or "？": the title is the only place
    // left to say what is sought.
    const bool questionMarkShown = [&] {
        for (const drill::ControlChange& control : question.question->layout) {
            if (control.shown.value_or(false) && control.text == "？") {
                return true;
            }
        }
        return false;
    }();
    QCOMPARE(questionMarkShown, title != QStringLiteral("全体の抵抗Ｒを求めよう"));
}

// Each press gives the entry and says it as it will be judged.
void TestSession::keypadPressIsHeard_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("said");

    QTest::newRow("a digit") << "" << 1 << " 1"
                             << "１";
    QTest::newRow("eleven") << " 1" << 1 << " 1 1"
                            << "１１";
    QTest::newRow("the point") << " 0" << 11 << " 0."
                               << "０．";
    QTest::newRow("a tenth") << " 0." << 5 << " 0. 5"
                             << "０．５";
    QTest::newRow("the point first") << "" << 11 << "."
                                     << "．";
    QTest::newRow("clear") << " 1 2" << 10 << ""
                           << "クリア";
    QTest::newRow("clear on nothing") << "" << 10 << ""
                                      << "クリア";
    QTest::newRow("a second point ends the number") << " 1." << 11 << " 1.."
                                                    << "１．";
    QTest::newRow("after typed full-width digits") << "１２" << 3 << "１２ 3"
                                                   << "１２３";
    QTest::newRow("after letters: read as 0") << "abc" << 5 << "abc 5"
                                              << "０";
    QTest::newRow("a typed sign") << "-" << 2 << "- 2"
                                  << "－２";
}

void TestSession::keypadPressIsHeard() {
    QFETCH(QString, before);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, said);

    Played played;
    const drill::ScreenChange press = played.session.PressKey(before.toStdString(), index);

    QCOMPARE(Text(press, {ControlName::Text7}), entry);
    QCOMPARE(Words(press.announcement), said);
    QVERIFY(!press.focus);
}

// Entries are judged one after another on one question (R1 = 60 asked).
void TestSession::enterJudgesAndSaysSo_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("markCellName");
    QTest::addColumn<QString>("scoreText"); // "~": the score box is not rewritten
    QTest::addColumn<QString>("message");   // "~": no message is shown
    QTest::addColumn<QString>("announcement");
    QTest::addColumn<QString>("status");

    QTest::newRow("right") << QStringList{" 6 0"} << "○"
                           << "第1問 正解"
                           << "10"
                           << "~"
                           << "正解。得点 10 点"
                           << "第1問　得点 10 点";
    QTest::newRow("wrong, the total") << QStringList{" 1 5 0"} << "×"
                                      << "第1問 不正解"
                                      << "~"
                                      << "正解は 60"
                                      << "不正解、正解は 60"
                                      << "第1問　得点 0 点";
    QTest::newRow("right twice earns once") << QStringList{" 6 0", "60"} << "○"
                                            << "第1問 正解"
                                            << "10"
                                            << "~"
                                            << "正解。得点 10 点"
                                            << "第1問　得点 10 点";
    // The mark and the score agree: a wrong entry after a right one is
    // judged and answered, but the question stays right.
    QTest::newRow("wrong after right keeps the mark and the points")
        << QStringList{" 6 0", "6"} << "○"
        << "第1問 正解"
        << "~"
        << "正解は 60"
        << "不正解、正解は 60"
        << "第1問　得点 10 点";
    QTest::newRow("right after wrong") << QStringList{"6", " 6 0"} << "○"
                                       << "第1問 正解"
                                       << "10"
                                       << "~"
                                       << "正解。得点 10 点"
                                       << "第1問　得点 10 点";
}

void TestSession::enterJudgesAndSaysSo() {
    QFETCH(QStringList, entries);
    QFETCH(QString, mark);
    QFETCH(QString, markCellName);
    QFETCH(QString, scoreText);
    QFETCH(QString, message);
    QFETCH(QString, announcement);
    QFETCH(QString, status);

    Played played(ResistanceQuestion());
    played.Started();
    drill::ScreenChange judgement;
    for (const QString& entry : entries) {
        judgement = played.session.Enter(entry.toStdString());
    }

    const ControlId markCell{ControlName::Text2, 1};
    QCOMPARE(Text(judgement, {ControlName::Text5}), entries.back());
    QCOMPARE(Text(judgement, markCell), mark);
    QCOMPARE(Words(SpokenNameOf(judgement, markCell)), markCellName);
    QCOMPARE(Text(judgement, {ControlName::Text12}), scoreText);
    QCOMPARE(Text(judgement, {ControlName::Label9}), message);
    QCOMPARE(ShownOf(judgement, {ControlName::Label9}),
             message == "~" ? std::nullopt : std::optional(true));
    QCOMPARE(Text(judgement, {ControlName::Text7}), QString());
    QCOMPARE(Words(judgement.announcement), announcement);
    QCOMPARE(Words(judgement.status), status);
    // The answer message carries the latest judgement's words for a screen
    // reader, and the judgement is signalled where it shows.
    QCOMPARE(Words(SpokenNameOf(judgement, {ControlName::Label9})), announcement);
    QCOMPARE(judgement.alert,
             std::optional(message == "~" ? markCell : ControlId{ControlName::Label9}));
}

void TestSession::blankEntryChangesNothing() {
    Played played(ResistanceQuestion());
    played.Started();

    QVERIFY(played.session.Enter(" \t　").Empty());
    QCOMPARE(played.session.State().Score, 0);
}

// The next button empties the entry and the box of E1, hides the answer
// message, and the next question follows in the same change.
void TestSession::nextEmptiesAndAsksTheNextQuestion() {
    Played played(Questions({ResistanceQuestion(), QuestionScript(1, 30, 60, 5, 1)}));
    played.Started();
    played.session.Enter("6");

    const drill::ScreenChange next = played.session.Next();

    QCOMPARE(next.controls.size(), std::size_t(3));
    QCOMPARE(Q(next.controls[0].text.value_or("~")), QString());
    QCOMPARE(next.controls[0].control, ControlId{ControlName::Text4});
    QCOMPARE(next.controls[1].control, ControlId{ControlName::Text7});
    QCOMPARE(next.controls[2].control, ControlId{ControlName::Label9});
    QCOMPARE(next.controls[2].shown, std::optional(false));
    QVERIFY(next.question);
    QCOMPARE(next.question->questionNo, 2);
    QCOMPARE(next.question->kind, drill::AskedKind::Current);
    QCOMPARE(Words(next.status), QStringLiteral("第2問　得点 0 点"));
    QVERIFY(!next.end);
}

// Nine presses of the next button leave question 10 on screen; the tenth
// ends the run with its final score; a press after the end changes nothing.
void TestSession::tenthNextEndsTheRun() {
    Played played;
    played.random.SetFallback(0.95); // resistance questions, R1 = R2 = 90, 1 A
    played.Started();
    played.session.Enter("90");
    for (int press = 1; press <= 9; ++press) {
        const drill::ScreenChange step = played.session.Next();
        QVERIFY(!step.end);
        QCOMPARE(Text(step, {ControlName::Text4}), QString());
        QVERIFY(step.question);
        QCOMPARE(step.question->questionNo, press + 1);
    }
    played.session.Enter("90");
    const drill::ScreenChange last = played.session.Next();

    QVERIFY(last.end.has_value());
    QVERIFY(!last.question);
    QCOMPARE(Q(last.end->scoreText), QStringLiteral("得点 20 点"));
    QCOMPARE(Words(last.announcement), QStringLiteral("終了。得点 20 点"));
    QVERIFY(!played.session.QuestionOnScreen());
    QVERIFY(played.session.Ended());
    const int draws = played.random.Draws();
    QVERIFY(played.session.Next().Empty());
    QVERIFY(played.session.Exit().Empty());
    QVERIFY(played.session.Activate().Empty());
    QCOMPARE(played.random.Draws(), draws);
}

void TestSession::exitEndsTheRunAtOnce() {
    Played played(ResistanceQuestion());
    played.Started();
    played.session.Enter("60");

    const drill::ScreenChange end = played.session.Exit();

    QVERIFY(end.end);
    QCOMPARE(Words(end.announcement), QStringLiteral("終了。得点 10 点"));
    QVERIFY(played.session.Ended());
    QVERIFY(played.session.Enter("60").Empty());
    QCOMPARE(played.session.State().Score, 10);
}

// A page starts a new run after the end: question 1, no points.
void TestSession::loadAfterTheEndStartsAfresh() {
    Played played(Questions({ResistanceQuestion(), QuestionScript(1, 30, 60, 5, 1)}));
    played.Started();
    played.session.Enter("60");
    played.session.Exit();

    const drill::ScreenChange start = played.session.Start();
    QCOMPARE(Text(start, {ControlName::Text12}), QStringLiteral("0"));
    QCOMPARE(Text(start, {ControlName::Text2, 1}), QString());
    QVERIFY(!played.session.Ended());
    QVERIFY(start.question);
    QCOMPARE(start.question->questionNo, 1);
    QCOMPARE(start.question->kind, drill::AskedKind::Current);
    QCOMPARE(Text(played.session.Enter("0.5"), {ControlName::Text12}), QStringLiteral("10"));
}

// Loading twice in a row (a page reloaded into the same session) gives the
// same start and draws nothing; the first question then comes once.
void TestSession::runLoadedTwiceStartsOnce() {
    Played played(ResistanceQuestion());
    const drill::ScreenChange first = played.session.Load();
    const drill::ScreenChange second = played.session.Load();

    QCOMPARE(second.controls.size(), first.controls.size());
    QCOMPARE(Words(second.status), Words(first.status));
    QCOMPARE(played.random.Draws(), 0);
    QVERIFY(played.session.Activate().question);
    QVERIFY(played.session.Activate().Empty());
}

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
