// The window's controls as the drill lays them out for every front end: the
// keypad's grid, one row per control, and the quantities' pairs.

#include "control_table.h"
#include "keypad.h"
#include "quantity.h"

#include <QtTest>

#include <set>

Q_DECLARE_METATYPE(drill::Quantity)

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

QTEST_GUILESS_MAIN(TestControlTable)
#include "test_control_table.moc"
