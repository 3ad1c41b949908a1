// The window's controls as the drill lays them out for every front end: the
// keypad's grid, one row per control, and the quantities' pairs.

#include "control_table.h"
#include "keypad.h"
#include "quantity.h"

#include <QtTest>

#include <set>

Q_DECLARE_METATYPE(drill::Quantity)
Q_DECLARE_METATYPE(drill::ControlId)

using drill::ControlId;
using drill::ControlName;
namespace table = drill::control_table;

namespace {

const table::ControlSpec& Row(ControlId id) {
    return table::Controls().at(table::RowOf(id));
}

} // namespace

class TestControlTable : public QObject {
    Q_OBJECT

  private slots:
    void keysFormTheGrid_data();
    void keysFormTheGrid();
    void everyControlHasOneRow();
    void valueBoxLiesOverItsLabelsBlankRun_data();
    void valueBoxLiesOverItsLabelsBlankRun();
    void captionSplitsAtItsBlankRun_data();
    void captionSplitsAtItsBlankRun();
    void spokenNameBesideCaption_data();
    void spokenNameBesideCaption();
};

// The digits 1 to 9 sit like a calculator's, at row (9 - d) / 3 and column
// (d - 1) % 3; the bottom row holds 0, the point and clear. Keys are 49 x 33
// at steps of 48 across and 32 down from (584, 336).
void TestControlTable::keysFormTheGrid_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    const char* const digitCaptions[] = {"０", "１", "２", "３", "４",
                                         "５", "６", "７", "８", "９"};
    for (int digit = 1; digit <= 9; ++digit) {
        QTest::addRow("digit %d", digit)
            << digit << digitCaptions[digit] << (9 - digit) / 3 << (digit - 1) % 3;
    }
    QTest::newRow("digit 0") << 0 << digitCaptions[0] << 3 << 0;
    QTest::newRow("point") << drill::kPointKey << "・" << 3 << 1;
    QTest::newRow("clear") << drill::kClearKey << "クリア" << 3 << 2;
}

void TestControlTable::keysFormTheGrid() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, row);
    QFETCH(int, column);

    const table::ControlSpec& key = Row({ControlName::Command2, index});
    QCOMPARE(QString::fromStdString(key.text), caption);
    QCOMPARE(key.geometry.x, 584 + 48 * column);
    QCOMPARE(key.geometry.y, 336 + 32 * row);
    QCOMPARE(key.geometry.width, 49);
    QCOMPARE(key.geometry.height, 33);
}

// Fifty-four controls, each found by its own name, labels before every text
// box and button.
void TestControlTable::everyControlHasOneRow() {
    const auto& rows = table::Controls();
    QCOMPARE(rows.size(), table::kControlCount);
    std::set<std::string> names;
    bool labelsOver = false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QVERIFY2(names.insert(drill::NameOf(rows[row].id)).second,
                 drill::NameOf(rows[row].id).c_str());
        QCOMPARE(table::RowOf(rows[row].id), row);
        labelsOver = labelsOver || rows[row].kind != table::Kind::Label;
        QVERIFY2(!(labelsOver && rows[row].kind == table::Kind::Label),
                 drill::NameOf(rows[row].id).c_str());
    }
    QCOMPARE(table::RowOf({ControlName::Text1, 11}), rows.size());
}

// Each paired quantity's label starts with its symbol and "＝" and ends with
// its unit; its value box, 57 px wide, stands 8 px higher than the label and
// starts where the label's blank run does.
void TestControlTable::valueBoxLiesOverItsLabelsBlankRun_data() {
    QTest::addColumn<drill::Quantity>("quantity");
    QTest::addColumn<int>("boxOffset");
    using drill::Quantity;
    QTest::newRow("R1") << Quantity::R1 << 64;
    QTest::newRow("R2") << Quantity::R2 << 64;
    QTest::newRow("E1") << Quantity::E1 << 64;
    QTest::newRow("E2") << Quantity::E2 << 64;
    QTest::newRow("E") << Quantity::E << 40;
    QTest::newRow("I") << Quantity::I << 40;
}

void TestControlTable::valueBoxLiesOverItsLabelsBlankRun() {
    QFETCH(drill::Quantity, quantity);
    QFETCH(int, boxOffset);

    const drill::QuantityFacts& facts = drill::FactsOf(quantity);
    QVERIFY(facts.pair.has_value());
    const table::ControlSpec& label = Row({facts.pair->label});
    const table::ControlSpec& box = Row({facts.pair->box});
    QCOMPARE(label.kind, table::Kind::Label);
    QCOMPARE(box.kind, table::Kind::TextBox);
    const QString caption = QString::fromStdString(label.text);
    QVERIFY2(caption.startsWith(QString::fromUtf8(facts.symbol) + QStringLiteral("＝")),
             qPrintable(caption));
    QVERIFY2(caption.endsWith(QString::fromUtf8(facts.unit)), qPrintable(caption));
    QCOMPARE(box.geometry.x - label.geometry.x, boxOffset);
    QCOMPARE(box.geometry.y, label.geometry.y - 8);
    QCOMPARE(box.geometry.width, 57);
    QVERIFY(!box.enabled);
}

// A caption splits at its first run of ideographic blanks, the run that a
// value box lies over.
void TestControlTable::captionSplitsAtItsBlankRun_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("a quantity") << "Ｒ１＝　　　Ω" << QStringList{"Ｒ１＝", "　　　", "Ω"};
    QTest::newRow("the score") << "得点　　　　　　点" << QStringList{"得点", "　　　　　　", "点"};
    QTest::newRow("no blanks") << "電流・電圧・抵抗の練習"
                               << QStringList{"電流・電圧・抵抗の練習", "", ""};
    QTest::newRow("empty") << "" << QStringList{"", "", ""};
    QTest::newRow("blanks at the end") << "Ｅ＝　" << QStringList{"Ｅ＝", "　", ""};
    QTest::newRow("only the first run") << "入　力　了" << QStringList{"入", "　", "力　了"};
    QTest::newRow("ASCII blanks are not the run") << "a b　c" << QStringList{"a b", "　", "c"};
}

void TestControlTable::captionSplitsAtItsBlankRun() {
    QFETCH(QString, caption);
    QFETCH(QStringList, parts);

    const table::CaptionParts split = table::PartsOf(caption.toStdString());
    QCOMPARE(
        (QStringList{QString::fromStdString(split.before), QString::fromStdString(split.blankRun),
                     QString::fromStdString(split.after)}),
        parts);
}

// A page names a control by its caption; a name for the ear goes beside it
// only where it says more than the caption without its blanks.
void TestControlTable::spokenNameBesideCaption_data() {
    QTest::addColumn<ControlId>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("the exit button: its caption says it") << ControlId{ControlName::Command1} << "";
    QTest::newRow("the enter button: its caption says it")
        << ControlId{ControlName::Command3} << "";
    QTest::newRow("the next button says more") << ControlId{ControlName::Command5} << "次の問題";
    QTest::newRow("the point key") << ControlId{ControlName::Command2, 11} << "小数点";
    QTest::newRow("a digit key needs none") << ControlId{ControlName::Command2, 5} << "";
    QTest::newRow("a value box by quantity and unit")
        << ControlId{ControlName::Text5} << "Ｒ１（Ω）";
    QTest::newRow("the entry box") << ControlId{ControlName::Text7} << "解答欄";
}

void TestControlTable::spokenNameBesideCaption() {
    QFETCH(ControlId, control);
    QFETCH(QString, name);

    QCOMPARE(QString::fromStdString(table::SpokenNameBesideCaption(Row(control))), name);
}

QTEST_GUILESS_MAIN(TestControlTable)
#include "test_control_table.moc"
