/*
 * Checks the spoken texts against fixed Japanese strings using Qt Test's data-driven pattern: each
 * _data slot adds columns and named rows, and its partner slot fetches one row at a time and
 * compares the function's result with that row's expected words. Q turns the library's std::string
 * results into QString, so QCOMPARE can compare them and print both on failure. The tests only
 * build strings, so they need no application object.
 */
#include "drawn_question.h"
#include "judging.h"
#include "question.h"
#include "spoken_text.h"

#include <QTest>

#include <string>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Registering DrillState and Quantity with the meta-type system lets them be used as test data
// columns.
Q_DECLARE_METATYPE(drill::DrillState)
Q_DECLARE_METATYPE(drill::Quantity)

class SpokenTextTest : public QObject {
    Q_OBJECT

  private slots:
    void markCellSaysQuestionAndResult_data() {
        QTest::addColumn<int>("questionNo");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("correct mark")
            << 3 << QString::fromUtf8(drill::kCorrectMark) << QStringLiteral("第3問 正解");
        QTest::newRow("wrong mark")
            << 3 << QString::fromUtf8(drill::kWrongMark) << QStringLiteral("第3問 不正解");
        // A null QString becomes an empty std::string, the mark of an unanswered cell.
        QTest::newRow("no mark yet") << 1 << QString() << QStringLiteral("第1問 未解答");
        // Question 10 checks that a two-digit number is written whole, with no padding.
        QTest::newRow("last question, two digits")
            << 10 << QString::fromUtf8(drill::kCorrectMark) << QStringLiteral("第10問 正解");
    }
    void markCellSaysQuestionAndResult() {
        QFETCH(int, questionNo);
        QFETCH(QString, mark);
        QFETCH(QString, spoken);
        QCOMPARE(Q(drill::MarkCellName(questionNo, mark.toStdString())), spoken);
    }

    void progressCellSaysQuestion_data() {
        QTest::addColumn<int>("questionNo");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("first") << 1 << QStringLiteral("第1問");
        QTest::newRow("last, two digits") << 10 << QStringLiteral("第10問");
    }
    void progressCellSaysQuestion() {
        QFETCH(int, questionNo);
        QFETCH(QString, spoken);
        QCOMPARE(Q(drill::QuestionCellName(questionNo)), spoken);
    }

    void wrongAnswerSaysResultThenMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("whole number")
            << QStringLiteral("正解は 60") << QStringLiteral("不正解、正解は 60");
        // A value below one keeps its leading 0 and its half-width digits.
        QTest::newRow("current below one")
            << QStringLiteral("正解は 0.3") << QStringLiteral("不正解、正解は 0.3");
    }
    void wrongAnswerSaysResultThenMessage() {
        QFETCH(QString, message);
        QFETCH(QString, spoken);
        QCOMPARE(Q(drill::WrongAnswerInWords(message.toStdString())), spoken);
    }

    void valueBoxSaysQuantityAndUnit_data() {
        QTest::addColumn<drill::Quantity>("quantity");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("R1") << drill::Quantity::R1 << QStringLiteral("Ｒ１（Ω）");
        QTest::newRow("R2") << drill::Quantity::R2 << QStringLiteral("Ｒ２（Ω）");
        QTest::newRow("E1") << drill::Quantity::E1 << QStringLiteral("Ｅ１（Ｖ）");
        QTest::newRow("E2") << drill::Quantity::E2 << QStringLiteral("Ｅ２（Ｖ）");
        QTest::newRow("E") << drill::Quantity::E << QStringLiteral("Ｅ（Ｖ）");
        QTest::newRow("I") << drill::Quantity::I << QStringLiteral("Ｉ（Ａ）");
    }
    void valueBoxSaysQuantityAndUnit() {
        QFETCH(drill::Quantity, quantity);
        QFETCH(QString, spoken);
        QCOMPARE(Q(drill::ValueBoxName(quantity)), spoken);
    }

    // The givens in the order the layout writes them, with the values the
    // boxes show, then what is asked.
    void questionSaysGivensThenTask_data() {
        QTest::addColumn<drill::DrillState>("state");
        QTest::addColumn<QString>("spoken");
        // The expected values follow Ohm's law with I = 0.5 A: through R1 = 30 Ω that gives E1 =
        // 15 V, and through 30 + 60 Ω it gives E = 45 V.
        QTest::newRow("current, given R1 and E1")
            << DrawnQuestion(1, 30, 60, 5, 1)
            << QStringLiteral("Ｒ１ 30 Ω、Ｅ１ 15 Ｖ、電流を求めよう（Ｉ）");
        QTest::newRow("current, given R2, E1 and E")
            << DrawnQuestion(1, 30, 60, 5, 5)
            << QStringLiteral("Ｒ２ 60 Ω、Ｅ１ 15 Ｖ、Ｅ 45 Ｖ、電流を求めよう（Ｉ）");
        QTest::newRow("voltage E1, current below one")
            << DrawnQuestion(2, 30, 60, 5, 4)
            << QStringLiteral("Ｒ２ 60 Ω、Ｉ 0.5 Ａ、Ｅ 45 Ｖ、電圧を求めよう（Ｅ１）");
        // When the total voltage is sought, the quantity's spoken name 全体の電圧Ｅ is said, not its box
        // symbol Ｅ.
        QTest::newRow("total voltage asked")
            << DrawnQuestion(2, 30, 60, 5, 1)
            << QStringLiteral("Ｅ１ 15 Ｖ、Ｅ２ 30 Ｖ、電圧を求めよう（全体の電圧Ｅ）");
        // A current of exactly one ampere is written "1", with no point and no trailing zero.
        QTest::newRow("voltage, current of one ampere")
            << DrawnQuestion(2, 20, 40, 10, 3)
            << QStringLiteral("Ｒ１ 20 Ω、Ｒ２ 40 Ω、Ｉ 1 Ａ、電圧を求めよう（全体の電圧Ｅ）");
        QTest::newRow("total resistance asked")
            << DrawnQuestion(3, 60, 90, 2, 1)
            << QStringLiteral("Ｒ１ 60 Ω、Ｒ２ 90 Ω、抵抗を求めよう（全体の抵抗Ｒ）");
        // Here 0.2 A through 60 + 90 Ω gives E = 30 V and E1 = 12 V, listed in the order this
        // layout writes them, with E first.
        QTest::newRow("total resistance from E, E1 and R1")
            << DrawnQuestion(3, 60, 90, 2, 3)
            << QStringLiteral("Ｅ 30 Ｖ、Ｅ１ 12 Ｖ、Ｒ１ 60 Ω、抵抗を求めよう（全体の抵抗Ｒ）");
        QTest::newRow("R1 asked") << DrawnQuestion(3, 60, 90, 2, 4)
                                  << QStringLiteral(
                                         "Ｅ１ 12 Ｖ、Ｉ 0.2 Ａ、抵抗を求めよう（Ｒ１）");
    }
    void questionSaysGivensThenTask() {
        QFETCH(drill::DrillState, state);
        QFETCH(QString, spoken);
        QCOMPARE(Q(drill::QuestionInWords(state)), spoken);
    }

    // The figure's description is the fixed circuit text, then "。", then the same words
    // QuestionInWords gives for this question.
    void figureSaysCircuitThenQuestion() {
        const drill::DrillState state = DrawnQuestion(1, 30, 60, 5, 1);
        QCOMPARE(Q(drill::FigureInWords(state)),
                 QStringLiteral("抵抗Ｒ１と抵抗Ｒ２を電池につないだ直列回路。"
                                "Ｒ１ 30 Ω、Ｅ１ 15 Ｖ、電流を求めよう（Ｉ）"));
    }
};

// Runs every private slot as a test without creating a QApplication.
QTEST_APPLESS_MAIN(SpokenTextTest)
#include "test_spoken_text.moc"
