// The page's arrangements of the window's controls: when the window is
// scaled as a whole and how far, and the column that holds every control
// once, its keys large enough for a finger, its figure's pairs apart and
// inside the column at every width from the narrowest screen up; when the
// sides apply instead, and that they show the question and the answer on a
// low screen's first screen, side by side within its width.

#include "arrangements.h"
#include "control_table.h"
#include "keypad.h"

#include <QtTest>

#include <map>
#include <string>
#include <variant>

using drill::ControlId;
using drill::ControlName;
namespace table = drill::control_table;
namespace arr = drill::arrangements;

namespace {

const table::ControlSpec& Row(ControlId id) {
    return table::Controls().at(table::RowOf(id));
}

// Every control the column holds, with the name of its area.
std::multimap<std::string, std::string> ControlsInColumn() {
    std::multimap<std::string, std::string> held;
    for (const arr::Area& area : arr::TheColumn().areas) {
        if (const arr::Table* cells = std::get_if<arr::Table>(&area.holds)) {
            for (const arr::Cell& cell : cells->cells) {
                held.emplace(drill::NameOf(cell.control), area.name);
            }
        } else {
            for (const arr::Pair& pair : std::get<arr::Piece>(area.holds).pairs) {
                held.emplace(drill::NameOf(pair.label), area.name);
                held.emplace(drill::NameOf(pair.box), area.name);
            }
        }
    }
    return held;
}

const arr::Piece& PieceNamed(const std::string& name) {
    for (const arr::Area& area : arr::TheColumn().areas) {
        if (area.name == name) {
            return std::get<arr::Piece>(area.holds);
        }
    }
    qFatal("no piece %s", name.c_str());
}

// The narrowest screen the column is made for: 320 CSS pixels (a page zoomed
// to 400 % on a 1280-pixel screen), less the column's padding.
constexpr int kNarrowestContent = 320 - 2 * 8;

enum class Arrangement { Window, Sides, Column };

// The arrangement a viewport shows, as the page's media queries choose it.
Arrangement ArrangementOf(arr::Viewport viewport) {
    const arr::Fitted window = arr::WindowFit();
    if (viewport.width >= window.least.width && viewport.height >= window.least.height) {
        return Arrangement::Window;
    }
    const arr::SidesFit sides = arr::TheSidesFit();
    return viewport.width >= sides.leastWidth && viewport.height < sides.columnHeight
               ? Arrangement::Sides
               : Arrangement::Column;
}

// A side's lowest edge below the grid's top, padding included: the top of
// its last area and that area's height at the side's width.
double SideBottom(const std::vector<std::string>& side, double width, bool finger) {
    const std::size_t last = side.size() - 1;
    const arr::Area& area = arr::AreaNamed(side[last]);
    const double height = std::holds_alternative<arr::Table>(area.holds)
                              ? arr::TableHeight(std::get<arr::Table>(area.holds), finger)
                              : arr::HeightAt(arr::LayOut(std::get<arr::Piece>(area.holds)), width);
    return arr::TheSides().padding + arr::TopIn(side, last, finger) + height;
}

struct Box {
    double x, y, width, height;
};

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

} // namespace

class TestArrangements : public QObject {
    Q_OBJECT

  private slots:
    void smallestTargetIsTheKeysStep();
    void windowIsFittedWhereItsKeysStayLargeEnough();
    void columnHoldsEveryControlOnce();
    void keypadKeepsTheWindowsGrid();
    void rowsAreTallEnoughForAFinger_data();
    void rowsAreTallEnoughForAFinger();
    void tableCellsDoNotOverlap();
    void piecesStandAsInTheWindowAtTheirOwnWidth_data();
    void piecesStandAsInTheWindowAtTheirOwnWidth();
    void piecesPairsStayApartAndInside_data();
    void piecesPairsStayApartAndInside();
    void figurePairsKeepTheirSideOfTheLines();
    void eachViewportHasOneArrangement_data();
    void eachViewportHasOneArrangement();
    void sidesApplyWhereTheColumnCannotShowTheAnswer();
    void sidesHoldEveryAreaOnce();
    void leastWidths_data();
    void leastWidths();
    void sidesShowQuestionAndAnswerOnTheFirstScreen_data();
    void sidesShowQuestionAndAnswerOnTheFirstScreen();
    void questionFitNeverUndercutsThePiece();
};

// Keys share their edge pixels: a key is 33 pixels high, but the next key
// down begins 32 pixels lower.
void TestArrangements::smallestTargetIsTheKeysStep() {
    QCOMPARE(arr::SmallestTarget(), 32);
}

// Narrower than the window, or so low that its keys would fall under 24 CSS
// pixels, the window is not fitted; 1366 x 768 and 1024 x 768 are, and the
// window is never larger than on 1366 x 768.
void TestArrangements::windowIsFittedWhereItsKeysStayLargeEnough() {
    const arr::Fitted fit = arr::WindowFit();
    QCOMPARE(fit.least.width, 792.0);
    QCOMPARE(fit.least.height, 573.0 * 24 / 32);
    QCOMPARE(fit.least.height / table::kClientHeight * arr::SmallestTarget(),
             double(arr::kLeastTarget));
    QCOMPARE(fit.largestScale, 768.0 / 573.0);
    for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}, {1280, 500}}) {
        QVERIFY(width >= fit.least.width && height >= fit.least.height);
    }
    for (const auto& [width, height] : {std::pair{390, 844}, {844, 390}, {768, 1024}, {683, 384}}) {
        QVERIFY(width < fit.least.width || height < fit.least.height);
    }
}

// The same fifty-four controls, each in one area.
void TestArrangements::columnHoldsEveryControlOnce() {
    const std::multimap<std::string, std::string> held = ControlsInColumn();
    QCOMPARE(held.size(), table::kControlCount);
    for (const table::ControlSpec& control : table::Controls()) {
        QCOMPARE(held.count(drill::NameOf(control.id)), std::size_t{1});
    }
}

// Seven, eight, nine on top, as on a calculator and in the window.
void TestArrangements::keypadKeepsTheWindowsGrid() {
    for (const arr::Area& area : arr::TheColumn().areas) {
        if (area.name != "keypad") {
            continue;
        }
        const arr::Table& keypad = std::get<arr::Table>(area.holds);
        QCOMPARE(keypad.columns, 3);
        QCOMPARE(keypad.cells.size(), std::size_t{drill::kKeyCount});
        for (const arr::Cell& key : keypad.cells) {
            const table::Rect& rect = Row(key.control).geometry;
            QCOMPARE(key.row, (rect.y - 336) / 32);
            QCOMPARE(key.column, (rect.x - 584) / 48);
        }
        return;
    }
    QFAIL("no keypad");
}

// With a mouse every row is as high as its controls are in the window; under
// a finger a row of buttons or the entry is at least 44 pixels high.
void TestArrangements::rowsAreTallEnoughForAFinger_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("mouse");
    QTest::addColumn<int>("finger");
    QTest::newRow("a row of keys") << "keypad" << 2 << 33 << 44;
    QTest::newRow("enter and next") << "actions" << 0 << 33 << 44;
    QTest::newRow("the entry") << "entry" << 0 << 33 << 44;
    QTest::newRow("exit") << "exit" << 0 << 33 << 44;
    QTest::newRow("the progress cells") << "record" << 0 << 33 << 33;
    QTest::newRow("the banner") << "banner" << 0 << 41 << 41;
    QTest::newRow("the credit line") << "credit" << 0 << 20 << 20;
}

void TestArrangements::rowsAreTallEnoughForAFinger() {
    QFETCH(QString, area);
    QFETCH(int, row);
    QFETCH(int, mouse);
    QFETCH(int, finger);
    for (const arr::Area& candidate : arr::TheColumn().areas) {
        if (candidate.name == area.toStdString()) {
            const arr::Table& cells = std::get<arr::Table>(candidate.holds);
            QCOMPARE(arr::RowHeight(cells, row, false), mouse);
            QCOMPARE(arr::RowHeight(cells, row, true), finger);
            return;
        }
    }
    QFAIL("no such area");
}

// No two cells of a table share a row and a column, and every cell lies
// inside the table's columns.
void TestArrangements::tableCellsDoNotOverlap() {
    for (const arr::Area& area : arr::TheColumn().areas) {
        const arr::Table* cells = std::get_if<arr::Table>(&area.holds);
        if (!cells) {
            continue;
        }
        std::map<std::pair<int, int>, std::string> taken;
        for (const arr::Cell& cell : cells->cells) {
            QVERIFY(cell.column >= 0 && cell.span >= 1 &&
                    cell.column + cell.span <= cells->columns);
            for (int column = cell.column; column < cell.column + cell.span; ++column) {
                const bool fresh =
                    taken.emplace(std::pair{cell.row, column}, drill::NameOf(cell.control)).second;
                QVERIFY2(fresh, qPrintable(QString::fromStdString(area.name)));
            }
        }
    }
}

// At its own width a piece is the window's: every pair where the window
// has it relative to the piece, the figure where its lines are.
void TestArrangements::piecesStandAsInTheWindowAtTheirOwnWidth_data() {
    QTest::addColumn<QString>("piece");
    QTest::newRow("the figure") << "figure";
    QTest::newRow("the score") << "score";
}

void TestArrangements::piecesStandAsInTheWindowAtTheirOwnWidth() {
    QFETCH(QString, piece);
    const arr::PieceLayout layout = arr::LayOut(PieceNamed(piece.toStdString()));
    const double width = layout.bounds.width;
    QCOMPARE(arr::ShrinkAt(layout, width), 1.0);
    QCOMPARE(arr::HeadroomAt(layout, width), 0.0);
    for (const arr::PlacedPair& placed : layout.pairs) {
        const table::Rect& label = Row(placed.pair.label).geometry;
        const arr::Place at = arr::PlaceAt(layout, placed, width);
        QCOMPARE(at.x, double(placed.rect.x));
        QCOMPARE(at.y, double(placed.rect.y));
        QVERIFY(placed.rect.x + layout.bounds.x <= label.x);
    }
    if (PieceNamed(piece.toStdString()).figure) {
        QCOMPARE(layout.bounds.x, 50);
        QCOMPARE(layout.bounds.y, 40); // E1's and E2's boxes, above the lines
        const arr::Place figure = arr::FigurePlaceAt(layout, width);
        QCOMPARE(figure.x, double(layout.figure.x));
        QCOMPARE(figure.y, double(layout.figure.y));
    }
}

// From the narrowest column up to and past a piece's own width, no two
// pairs overlap and each stays inside the column.
void TestArrangements::piecesPairsStayApartAndInside_data() {
    piecesStandAsInTheWindowAtTheirOwnWidth_data();
}

void TestArrangements::piecesPairsStayApartAndInside() {
    QFETCH(QString, piece);
    const arr::PieceLayout layout = arr::LayOut(PieceNamed(piece.toStdString()));
    for (int width = kNarrowestContent; width <= arr::ContentWidth(); ++width) {
        std::vector<Box> boxes;
        for (const arr::PlacedPair& placed : layout.pairs) {
            const arr::Place at = arr::PlaceAt(layout, placed, width);
            boxes.push_back({at.x, at.y, double(placed.rect.width), double(placed.rect.height)});
            QVERIFY2(at.x >= 0 && at.x + placed.rect.width <= width && at.y >= 0,
                     qPrintable(QStringLiteral("%1 at width %2")
                                    .arg(QString::fromStdString(drill::NameOf(placed.pair.label)))
                                    .arg(width)));
        }
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                QVERIFY2(
                    !Overlap(boxes[a], boxes[b]),
                    qPrintable(
                        QStringLiteral("%1 and %2 at width %3")
                            .arg(QString::fromStdString(drill::NameOf(layout.pairs[a].pair.label)))
                            .arg(QString::fromStdString(drill::NameOf(layout.pairs[b].pair.label)))
                            .arg(width)));
            }
        }
    }
}

// As the figure shrinks, a pair above a line stays above it and a pair
// below a line below it: its kept edge moves with the lines.
void TestArrangements::figurePairsKeepTheirSideOfTheLines() {
    const arr::PieceLayout layout = arr::LayOut(PieceNamed("figure"));
    for (int width = kNarrowestContent; width <= layout.bounds.width; ++width) {
        const double shrink = arr::ShrinkAt(layout, width);
        const arr::Place figure = arr::FigurePlaceAt(layout, width);
        for (const arr::PlacedPair& placed : layout.pairs) {
            const arr::Place at = arr::PlaceAt(layout, placed, width);
            const double kept = placed.pair.kept == arr::Edge::Top
                                    ? at.y - figure.y
                                    : at.y + placed.rect.height - figure.y;
            const double inWindow = placed.pair.kept == arr::Edge::Top
                                        ? placed.rect.y - layout.figure.y
                                        : placed.rect.y + placed.rect.height - layout.figure.y;
            QVERIFY(qAbs(kept - inWindow * shrink) < 1e-9);
        }
    }
}

// Wide screens show the window, low ones the sides where both sides fit
// across, portrait screens and narrow ones the column.
void TestArrangements::eachViewportHasOneArrangement_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("arrangement");
    const auto row = [](const char* name, double width, double height, Arrangement arrangement) {
        QTest::newRow(name) << width << height << static_cast<int>(arrangement);
    };
    row("a 1366 x 768 Chromebook", 1366, 768, Arrangement::Window);
    row("a 1024 x 768 tablet", 1024, 768, Arrangement::Window);
    row("a short laptop screen", 1280, 500, Arrangement::Window);
    row("a phone held sideways, 844 x 390", 844, 390, Arrangement::Sides);
    row("a phone held sideways, 740 x 360", 740, 360, Arrangement::Sides);
    row("a phone held sideways, 915 x 412", 915, 412, Arrangement::Sides);
    row("a phone held sideways, 667 x 375", 667, 375, Arrangement::Sides);
    row("1366 x 768 zoomed to 200 %", 683, 384, Arrangement::Sides);
    row("a laptop's browser lower than the window's keys allow", 1280, 400, Arrangement::Sides);
    row("the sides' least width", 538, 390, Arrangement::Sides);
    row("a pixel narrower", 537, 390, Arrangement::Column);
    row("a pixel lower than the column", 700, 719, Arrangement::Sides);
    row("as high as the column", 700, 720, Arrangement::Column);
    row("a phone", 390, 844, Arrangement::Column);
    row("a portrait tablet", 768, 1024, Arrangement::Column);
    row("1024 x 768 zoomed to 200 %", 512, 384, Arrangement::Column);
    row("the narrowest screen", 320, 640, Arrangement::Column);
}

void TestArrangements::eachViewportHasOneArrangement() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, arrangement);
    QCOMPARE(static_cast<int>(ArrangementOf({width, height})), arrangement);
}

// The sides apply from the width of both sides at their least (the banner's
// 345 and the message's 169, padding and gap between) and below the
// column's height down to the message under a finger: the banner, the
// title, the figure at its own width, the entry, the keypad, enter and next
// and the message, 8 pixels apart, the padding above.
void TestArrangements::sidesApplyWhereTheColumnCannotShowTheAnswer() {
    const arr::SidesFit fit = arr::TheSidesFit();
    QCOMPARE(fit.leastWidth, 8.0 + 345 + 8 + 169 + 8);
    QCOMPARE(fit.columnHeight, 8.0 + 41 + 25 + 297 + 44 + 188 + 44 + 25 + 6 * 8);
    QVERIFY(fit.columnHeight > arr::WindowFit().least.height);
}

// The question, the answer and the areas below hold each of the column's
// areas once; in a side only the last area is a piece, and the figure is
// the question's.
void TestArrangements::sidesHoldEveryAreaOnce() {
    const arr::Sides& sides = arr::TheSides();
    std::map<std::string, int> held;
    for (const auto* part : {&sides.question, &sides.answer, &sides.below}) {
        for (const std::string& name : *part) {
            ++held[name];
        }
    }
    QCOMPARE(held.size(), arr::TheColumn().areas.size());
    for (const arr::Area& area : arr::TheColumn().areas) {
        QCOMPARE(held[area.name], 1);
    }
    for (const auto* side : {&sides.question, &sides.answer}) {
        for (std::size_t index = 0; index + 1 < side->size(); ++index) {
            QVERIFY(std::holds_alternative<arr::Table>(arr::AreaNamed((*side)[index]).holds));
        }
    }
    QCOMPARE(sides.question.back(), std::string("figure"));
}

// A target is 44 pixels wide at the least, a caption as wide as in the
// window, a piece as narrow as the narrowest column; a side as its widest
// area.
void TestArrangements::leastWidths_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("least");
    QTest::newRow("the keypad: three keys, two gaps") << "keypad" << 3 * 44 + 2 * 4;
    QTest::newRow("enter over two columns, next over one") << "actions" << 3 * 44 + 2 * 4;
    QTest::newRow("the entry") << "entry" << 44;
    QTest::newRow("the message") << "message" << 169;
    QTest::newRow("the banner") << "banner" << 345;
    QTest::newRow("the title") << "title" << 241;
    QTest::newRow("the figure") << "figure" << kNarrowestContent;
}

void TestArrangements::leastWidths() {
    QFETCH(QString, area);
    QFETCH(int, least);
    QCOMPARE(arr::LeastWidth(arr::AreaNamed(area.toStdString())), least);
    QCOMPARE(arr::NarrowestContent(), kNarrowestContent);
    QCOMPARE(arr::LeastWidth(arr::TheSides().question), 345);
    QCOMPARE(arr::LeastWidth(arr::TheSides().answer), 169);
}

// On a low screen the sides stand within its width, the keys large enough
// for the pointer, and the question (down to the figure's foot) and the
// answer (down to the message) both end on the first screen, the padding
// below them.
void TestArrangements::sidesShowQuestionAndAnswerOnTheFirstScreen_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("finger");
    QTest::newRow("844 x 390 under a finger") << 844.0 << 390.0 << true;
    QTest::newRow("740 x 360 under a finger") << 740.0 << 360.0 << true;
    QTest::newRow("915 x 412 under a finger") << 915.0 << 412.0 << true;
    QTest::newRow("667 x 375 under a finger") << 667.0 << 375.0 << true;
    QTest::newRow("683 x 384 with a mouse") << 683.0 << 384.0 << false;
    QTest::newRow("1280 x 400 with a mouse") << 1280.0 << 400.0 << false;
}

void TestArrangements::sidesShowQuestionAndAnswerOnTheFirstScreen() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, finger);
    const arr::Sides& sides = arr::TheSides();
    const arr::Viewport viewport{width, height};
    QCOMPARE(ArrangementOf(viewport), Arrangement::Sides);
    const double question = arr::QuestionWidthAt(viewport);
    const double answer = arr::AnswerWidthAt(viewport);
    QVERIFY(question >= arr::LeastWidth(sides.question));
    QVERIFY(answer >= arr::LeastWidth(sides.answer));
    QVERIFY(answer <= arr::ContentWidth());
    QVERIFY(2 * sides.padding + question + sides.columnGap + answer <= width + 1e-9);
    const double key = (answer - 2 * 4) / 3;
    QVERIFY2(key >= (finger ? arr::kTouchTarget : arr::kLeastTarget),
             qPrintable(QStringLiteral("keys %1 wide").arg(key)));
    const double questionFoot = SideBottom(sides.question, question, finger);
    const double answerFoot = SideBottom(sides.answer, answer, finger);
    QVERIFY2(questionFoot + sides.padding <= height + 1e-9,
             qPrintable(QStringLiteral("the figure ends at %1").arg(questionFoot)));
    QVERIFY2(answerFoot + sides.padding <= height,
             qPrintable(QStringLiteral("the message ends at %1").arg(answerFoot)));
}

// The question's width for a height lies on a straight line that is nowhere
// lower than the question side needs, and meets it at both of its ends.
void TestArrangements::questionFitNeverUndercutsThePiece() {
    const arr::Sides& sides = arr::TheSides();
    const arr::HeightFit fit = arr::QuestionHeightFit();
    const double least = arr::LeastWidth(sides.question);
    const double widest = arr::QuestionWidest();
    QCOMPARE(fit.width, least);
    QCOMPARE(widest, 506.0);
    const auto needs = [&sides](double width) {
        return SideBottom(sides.question, width, true) + sides.padding;
    };
    QVERIFY(qAbs(needs(least) - fit.height) < 1e-9);
    QVERIFY(qAbs(needs(widest) - (fit.height + (widest - least) / fit.slope)) < 1e-9);
    for (double width = least; width <= widest; width += 0.25) {
        const double line = fit.height + (width - least) / fit.slope;
        QVERIFY2(needs(width) <= line + 1e-9,
                 qPrintable(QStringLiteral("at %1 wide the side needs %2, the line gives %3")
                                .arg(width)
                                .arg(needs(width))
                                .arg(line)));
    }
}

QTEST_APPLESS_MAIN(TestArrangements)
#include "test_arrangements.moc"
