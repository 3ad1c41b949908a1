// The keypad: what each press does to the entry.

#include "exact.h"
#include "keypad.h"
#include "number_text.h"

#include <QtTest>

#include <climits>

namespace {

// The rows below use these two indices for the point and clear keys; indices 0 to 9 are the
// digits, and the other-index rows treat everything outside 0 to 11 as no key.
constexpr int kPoint = drill::kPointKey;
constexpr int kClear = drill::kClearKey;

// Converts to std::string and back so the data rows can be written as QStrings; the given entry is
// not changed, and the new entry is returned.
QString Press(const QString& entry, int index) {
    return QString::fromStdString(drill::PressKey(entry.toStdString(), index));
}

} // namespace

class TestKeypad : public QObject {
    Q_OBJECT

  private slots:
    void eachDigitAppendsBlankAndDigit_data();
    void eachDigitAppendsBlankAndDigit();
    void pressesComposeTheEntry_data();
    void pressesComposeTheEntry();
    void otherIndexLeavesTheEntry_data();
    void otherIndexLeavesTheEntry();
};

void TestKeypad::eachDigitAppendsBlankAndDigit_data() {
    QTest::addColumn<int>("index");

    // One row per digit key, with each index standing for its own digit.
    for (int digit = 0; digit <= 9; ++digit) {
        QTest::addRow("digit %d", digit) << digit;
    }
}

void TestKeypad::eachDigitAppendsBlankAndDigit() {
    QFETCH(int, index);

    const QString digit = QString::number(index);
    // A digit press appends a blank and then the digit, whatever the entry holds: pressing 3 turns
    // "" into " 3" and " 4." into " 4. 3".
    QCOMPARE(Press("", index), " " + digit);
    QCOMPARE(Press(" 4.", index), " 4. " + digit);
}

// Presses from a starting entry (empty, or typed by hand): the entry they
// leave and the number it reads as.
void TestKeypad::pressesComposeTheEntry_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("read");

    QTest::newRow("digits and a point") << "" << QList<int>{1, 2, kPoint, 5} << " 1 2. 5" << 12.5;
    QTest::newRow("second point ends the number")
        << "" << QList<int>{1, kPoint, kPoint, 5} << " 1.. 5" << 1.0;
    QTest::newRow("point before any digit") << "" << QList<int>{kPoint, 5} << ". 5" << 0.5;
    QTest::newRow("point alone") << "" << QList<int>{kPoint} << "." << 0.0;
    QTest::newRow("leading zero") << "" << QList<int>{0, 6, 0} << " 0 6 0" << 60.0;
    QTest::newRow("typed digit then keypad digit") << "3" << QList<int>{5} << "3 5" << 35.0;
    QTest::newRow("appended after typed text") << "1 5" << QList<int>{0} << "1 5 0" << 150.0;
    QTest::newRow("clear empties the keypad entry") << "" << QList<int>{1, 2, kClear} << "" << 0.0;
    QTest::newRow("clear empties typed text") << "abc" << QList<int>{kClear} << "" << 0.0;
    QTest::newRow("clear on an empty entry") << "" << QList<int>{kClear} << "" << 0.0;
    QTest::newRow("digits after clear") << "9" << QList<int>{kClear, 4, 5} << " 4 5" << 45.0;
}

void TestKeypad::pressesComposeTheEntry() {
    QFETCH(QString, start);
    QFETCH(QList<int>, presses);
    QFETCH(QString, entry);
    QFETCH(double, read);

    // Each press acts on the entry the previous press left. For {1, 2, point, 5}: "" becomes " 1",
    // then " 1 2", then " 1 2.", then " 1 2. 5", which reads as 12.5 because the blanks between
    // digits do not split the number.
    QString text = start;
    for (const int index : presses) {
        text = Press(text, index);
    }
    QCOMPARE(text, entry);
    QCOMPARE(Exact(drill::ReadLeadingNumber(text.toStdString())), Exact(read));
}

void TestKeypad::otherIndexLeavesTheEntry_data() {
    QTest::addColumn<int>("index");

    // Each end of the key range 0 to 11 is probed one step outside, along with the int limits.
    QTest::newRow("just below 0") << -1;
    QTest::newRow("just above 11") << 12;
    QTest::newRow("smallest int") << INT_MIN;
    QTest::newRow("largest int") << INT_MAX;
}

void TestKeypad::otherIndexLeavesTheEntry() {
    QFETCH(int, index);

    // Both a filled entry and an empty one must come back unchanged.
    QCOMPARE(Press(" 1 2", index), " 1 2");
    QCOMPARE(Press("", index), "");
}

QTEST_GUILESS_MAIN(TestKeypad)
#include "test_keypad.moc"
