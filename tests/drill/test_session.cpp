// A run as every front end plays it: what each operation of the session
// returns to be shown and said.

#include "scripted.h"
#include "session.h"

#include <QtTest>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Resistance, pattern 4: R1 = 60 and R2 = 90 at 0.2 A, R1 asked; E1 = 12.
std::vector<double> ResistanceQuestion() {
    return QuestionScript(3, 60, 90, 2, 4);
}

// A session on scripted draws and a clock at 12:34:56.
struct Played {
    explicit Played(std::vector<double> script = {}) : random(std::move(script)) {}
    ScriptedRandom random;
    FixedClock clock;
    drill::Session session{random, clock};
};

} // namespace

class TestSession : public QObject {
    Q_OBJECT

  private slots:
    void loadNumbersTheRowsAndSeeds();
    void newQuestionIsLaidOutAndAnnounced_data();
    void newQuestionIsLaidOutAndAnnounced();
    void enterJudgesAndSaysSo_data();
    void enterJudgesAndSaysSo();
    void blankEntryChangesNothing();
    void tenthNextEndsTheRun();
    void exitEndsTheRunAtOnce();
    void loadAfterTheEndStartsAfresh();
};

void TestSession::loadNumbersTheRowsAndSeeds() {
    Played played;
    const drill::RunStart start = played.session.Load();

    QCOMPARE(Q(start.progressCells.front()), QStringLiteral("1"));
    QCOMPARE(Q(start.progressCells.back()), QStringLiteral("10"));
    QCOMPARE(Q(start.progressCellNames[2]), QStringLiteral("第3問"));
    QCOMPARE(Q(start.markCellNames.back()), QStringLiteral("第10問 未解答"));
    QCOMPARE(Q(start.scoreText), QStringLiteral("0"));
    QCOMPARE(Q(start.status), QStringLiteral("第1問　得点 0 点"));
    // The generator is stirred by the clock's seconds, and no question is
    // drawn before the window is shown.
    QCOMPARE(played.random.Reseeds(), std::vector<double>{56});
    QCOMPARE(played.random.Draws(), 0);
    QVERIFY(!played.session.QuestionOnScreen());
}

void TestSession::newQuestionIsLaidOutAndAnnounced_data() {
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
        << QuestionScript(3, 60, 90, 2, 1) << QStringLiteral("抵抗を求めよう")
        << QStringLiteral("第1問　抵抗を求めよう。Ｒ１ 60 Ω、Ｒ２ 90 Ω。全体の抵抗Ｒを求めよう");
}

void TestSession::newQuestionIsLaidOutAndAnnounced() {
    QFETCH(std::vector<double>, script);
    QFETCH(QString, title);
    QFETCH(QString, announcement);

    Played played(script);
    played.session.Load();
    const drill::QuestionShown question = played.session.NewQuestion();

    QCOMPARE(question.questionNo, 1);
    QCOMPARE(Q(question.layout.title), title);
    QCOMPARE(Q(question.announcement), announcement);
    QCOMPARE(Q(question.status), QStringLiteral("第1問　得点 0 点"));
    QVERIFY(Q(question.figureDescription).startsWith(QStringLiteral("抵抗Ｒ１と抵抗Ｒ２")));
    QVERIFY(played.session.QuestionOnScreen());
}

// Entries are judged one after another on one question (R1 = 60 asked).
void TestSession::enterJudgesAndSaysSo_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("markCellName");
    QTest::addColumn<QString>("scoreText"); // empty: the score box is not rewritten
    QTest::addColumn<QString>("message");   // empty: no message
    QTest::addColumn<QString>("announcement");
    QTest::addColumn<QString>("status");

    QTest::newRow("right") << QStringList{" 6 0"} << "○"
                           << "第1問 正解"
                           << "10"
                           << ""
                           << "正解。得点 10 点"
                           << "第1問　得点 10 点";
    QTest::newRow("wrong, the total") << QStringList{" 1 5 0"} << "×"
                                      << "第1問 不正解"
                                      << ""
                                      << "正解は 60"
                                      << "不正解、正解は 60"
                                      << "第1問　得点 0 点";
    QTest::newRow("right twice earns once") << QStringList{" 6 0", "60"} << "○"
                                            << "第1問 正解"
                                            << "10"
                                            << ""
                                            << "正解。得点 10 点"
                                            << "第1問　得点 10 点";
    QTest::newRow("wrong after right keeps the points") << QStringList{" 6 0", "6"} << "×"
                                                        << "第1問 不正解"
                                                        << ""
                                                        << "正解は 60"
                                                        << "不正解、正解は 60"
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
    played.session.Load();
    played.session.NewQuestion();
    drill::JudgementShown judgement;
    for (const QString& entry : entries) {
        judgement = played.session.Enter(entry.toStdString());
    }

    QVERIFY(judgement.judged);
    QCOMPARE(judgement.entryBox, std::optional(drill::Quantity::R1));
    QCOMPARE(Q(judgement.entry), entries.back());
    QCOMPARE(judgement.markCell, 1);
    QCOMPARE(Q(judgement.mark), mark);
    QCOMPARE(Q(judgement.markCellName), markCellName);
    QCOMPARE(Q(judgement.scoreText.value_or("")), scoreText);
    QCOMPARE(Q(judgement.message.value_or("")), message);
    QCOMPARE(Q(judgement.announcement), announcement);
    QCOMPARE(Q(judgement.status), status);
}

void TestSession::blankEntryChangesNothing() {
    Played played(ResistanceQuestion());
    played.session.Load();
    played.session.NewQuestion();

    QVERIFY(!played.session.Enter(" \t　").judged);
    QCOMPARE(played.session.State().Score, 0);
}

// Nine presses of the next button leave question 10 on screen; the tenth
// ends the run with its final score.
void TestSession::tenthNextEndsTheRun() {
    Played played;
    played.random.SetFallback(0.95); // resistance questions, R1 = R2 = 90, 1 A
    played.session.Load();
    played.session.NewQuestion();
    played.session.Enter("90");
    for (int press = 1; press <= 9; ++press) {
        const drill::NextStep step = played.session.Next();
        QVERIFY(!step.end);
        QCOMPARE(step.emptiedBox, drill::Quantity::E1);
        QCOMPARE(played.session.NewQuestion().questionNo, press + 1);
    }
    played.session.Enter("90");
    const drill::NextStep last = played.session.Next();

    QVERIFY(last.end.has_value());
    QCOMPARE(last.end->score, 20);
    QCOMPARE(Q(last.end->scoreText), QStringLiteral("得点 20 点"));
    QCOMPARE(Q(last.end->announcement), QStringLiteral("終了。得点 20 点"));
    QVERIFY(!played.session.QuestionOnScreen());
    QVERIFY(played.session.Next().end.has_value());
}

void TestSession::exitEndsTheRunAtOnce() {
    Played played(ResistanceQuestion());
    played.session.Load();
    played.session.NewQuestion();
    played.session.Enter("60");

    const drill::RunEnd end = played.session.Exit();

    QCOMPARE(Q(end.announcement), QStringLiteral("終了。得点 10 点"));
    QVERIFY(played.session.Ended());
    QVERIFY(!played.session.Enter("60").judged);
    QCOMPARE(played.session.State().Score, 10);
}

// A page starts a new run after the end: question 1, no points.
void TestSession::loadAfterTheEndStartsAfresh() {
    std::vector<double> script = ResistanceQuestion();
    const std::vector<double> again = QuestionScript(1, 30, 60, 5, 1);
    script.insert(script.end(), again.begin(), again.end());
    Played played(script);
    played.session.Load();
    played.session.NewQuestion();
    played.session.Enter("60");
    played.session.Exit();

    const drill::RunStart start = played.session.Load();
    QCOMPARE(Q(start.scoreText), QStringLiteral("0"));
    QVERIFY(!played.session.Ended());
    const drill::QuestionShown question = played.session.NewQuestion();
    QCOMPARE(question.questionNo, 1);
    QCOMPARE(question.kind, drill::AskedKind::Current);
    QVERIFY(played.session.Enter("0.5").correct);
}

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
