/*
 * Derives the window's arrangements from the control table. The first is a single column of named
 * areas, each either a table of controls or a piece made of the circuit figure and its
 * label-and-box pairs. The second splits those areas into a question side beside an answer side.
 * Tables size their rows from the controls, raised to the touch target where a finger must hit
 * them. A piece keeps each pair pinned to the figure's top or bottom as the figure shrinks to a
 * width. The column and the sides are built once and cached, and the fits combine least and widest
 * widths so that a viewport can pick how wide each side is.
 */
#include "arrangements.h"

#include "circuit_figure.h"
#include "keypad.h"
#include "quantity.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace drill::arrangements {

namespace {

using control_table::Kind;
using control_table::Rect;
using enum ControlName;

// at() throws std::out_of_range if the control's row lies past the table.
const Rect& RectOf(ControlId control) {
    return control_table::Controls().at(control_table::RowOf(control)).geometry;
}

// The smallest rectangle holding both, taken from their far edges; e.g. {0,0,10,10} and
// {20,5,10,10} give {0,0,30,15}.
Rect Union(const Rect& a, const Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// How far two ranges [a, a + aLength) and [b, b + bLength) overlap.
int Overlap(int a, int aLength, int b, int bLength) {
    // Negative when the ranges lie apart and 0 when they only touch; e.g. [0,10) and [8,13) give
    // 10 − 8 = 2.
    return std::min(a + aLength, b + bLength) - std::max(a, b);
}

// Takes the label and the value box that the quantity's facts name, along with the edge the pair
// stays pinned to as the figure shrinks.
Pair PairOf(Quantity quantity, Edge kept) {
    const QuantityPair pair = *FactsOf(quantity).pair;
    return {{pair.label}, {pair.box}, kept};
}

// Keys and buttons side by side stand apart, so that a finger that misses
// one touches no other.
constexpr int kKeyGap = 4;

// The keypad as the window lays it out: each key's row and column from its
// place among the keys' distinct tops and lefts.
Table Keypad() {
    // The sets keep the tops and lefts sorted and free of duplicates, so a key's row is the number
    // of smaller tops. E.g. keys with tops 100, 140 and 180 fall in rows 0, 1 and 2. The table
    // gets one column for each distinct left.
    std::set<int> tops;
    std::set<int> lefts;
    for (int index = 0; index < kKeyCount; ++index) {
        tops.insert(RectOf({Command2, index}).y);
        lefts.insert(RectOf({Command2, index}).x);
    }
    Table keypad{static_cast<int>(lefts.size()), {}, kKeyGap};
    for (int index = 0; index < kKeyCount; ++index) {
        const Rect& key = RectOf({Command2, index});
        keypad.cells.push_back({{Command2, index},
                                static_cast<int>(std::distance(tops.begin(), tops.find(key.y))),
                                static_cast<int>(std::distance(lefts.begin(), lefts.find(key.x)))});
    }
    return keypad;
}

// The progress cells over the mark cells, question 1 on the left, edge to
// edge as in the window.
Table Record() {
    // Row 0 holds Text1 and row 1 holds Text2, and question i sits in column i−1. The gap is left
    // at the Table default.
    Table record{10, {}};
    for (int i = 1; i <= 10; ++i) {
        record.cells.push_back({{Text1, i}, 0, i - 1});
        record.cells.push_back({{Text2, i}, 1, i - 1});
    }
    return record;
}

Table One(ControlName control) {
    return {1, {{{control}, 0, 0}}};
}

// Top to bottom as a pupil works: the task and the figure with its values,
// the entry and the keypad, entering and going on, the judgement and the
// score, the record of the run, and leaving. Above the value boxes their
// voltages hang over the resistors and the cell, below the resistors their
// resistances stand under them; the current hangs over the bottom wire.
Column Build() {
    using enum Quantity;
    // Sides names these areas and TheSidesFit walks them in this order, so their names and order
    // are used elsewhere. In the actions row, the enter button spans columns 0 and 1 of three and
    // the next button takes column 2.
    return {
        .padding = 8,
        .rowGap = 8,
        .areas =
            {
                {"banner", One(Label1)},
                {"title", One(Label10)},
                {"figure",
                 Piece{true,
                       {PairOf(E1, Edge::Bottom), PairOf(E2, Edge::Bottom), PairOf(R1, Edge::Top),
                        PairOf(R2, Edge::Top), PairOf(E, Edge::Bottom), PairOf(I, Edge::Bottom)}}},
                {"entry", One(Text7)},
                {"keypad", Keypad()},
                {"actions", Table{3, {{{Command3}, 0, 0, 2}, {{Command5}, 0, 2, 1}}, kKeyGap}},
                {"message", One(Label9)},
                {"score", Piece{false, {{{Label8}, {Text12}, Edge::Top}}}},
                {"record", Record()},
                {"exit", One(Command1)},
                {"credit", One(Text11)},
            },
    };
}

} // namespace

// Returns the smallest button side, or the smallest step between the starts of two buttons whose
// rectangles intersect.
int SmallestTarget() {
    std::vector<Rect> buttons;
    for (const control_table::ControlSpec& control : control_table::Controls()) {
        if (control.kind == Kind::Button) {
            buttons.push_back(control.geometry);
        }
    }
    // Starts above any real size, so the first button's width or height replaces it.
    int smallest = kTouchTarget * kTouchTarget;
    for (const Rect& a : buttons) {
        smallest = std::min({smallest, a.width, a.height});
        for (const Rect& b : buttons) {
            const int across = Overlap(a.x, a.width, b.x, b.width);
            const int down = Overlap(a.y, a.height, b.y, b.height);
            // Only pairs that overlap on both axes are measured, along the axis where they overlap
            // less. E.g. a at y 0 height 40 and b at y 30 height 40, with the same x and width
            // 100: across is 100 and down is 10, giving |0 − 30| = 30.
            if (&a == &b || across <= 0 || down <= 0) {
                continue;
            }
            // Buttons that share an edge: one above the other, or side by side.
            smallest =
                std::min(smallest, down < across ? std::abs(a.y - b.y) : std::abs(a.x - b.x));
        }
    }
    return smallest;
}

// Scales the client size so that the smallest target reaches kLeastTarget. If SmallestTarget were
// half of kLeastTarget, leastScale would be 2, doubling both sides. The width is never scaled
// below 1, while the height follows leastScale even below 1. The second member is the largest
// scale at which the client area still fits kLargestScreen.
Fitted WindowFit() {
    const double width = control_table::kClientWidth;
    const double height = control_table::kClientHeight;
    const double leastScale = static_cast<double>(kLeastTarget) / SmallestTarget();
    return {{width * std::max(1.0, leastScale), height * leastScale},
            std::min(kLargestScreen.x / width, kLargestScreen.y / height)};
}

// The function-local static is built on the first call, and every later call returns the same
// column.
const Column& TheColumn() {
    static const Column column = Build();
    return column;
}

// The narrowest screen less the padding on both sides; with the padding of 8, that takes off 16.
int NarrowestContent() {
    return kNarrowestScreen - 2 * TheColumn().padding;
}

// A linear search in which the first match wins; a name not in the column throws
// std::out_of_range.
const Area& AreaNamed(const std::string& name) {
    for (const Area& area : TheColumn().areas) {
        if (area.name == name) {
            return area;
        }
    }
    throw std::out_of_range("no area " + name);
}

// The tallest cell of the row. With finger set, buttons and enabled, editable text boxes count as
// at least kTouchTarget tall. A row with no cells is 0 tall.
int RowHeight(const Table& table, int row, bool finger) {
    int height = 0;
    for (const Cell& cell : table.cells) {
        if (cell.row != row) {
            continue;
        }
        const control_table::ControlSpec& control =
            control_table::Controls().at(control_table::RowOf(cell.control));
        const bool target = control.kind == Kind::Button ||
                            (control.kind == Kind::TextBox && control.enabled && !control.readOnly);
        height = std::max(height, finger && target ? std::max(control.geometry.height, kTouchTarget)
                                                   : control.geometry.height);
    }
    return height;
}

// Sums the rows above, each followed by one gap, so row 0 starts at 0.
int RowTop(const Table& table, int row, bool finger) {
    int top = 0;
    for (int above = 0; above < row; ++above) {
        top += RowHeight(table, above, finger) + table.gap;
    }
    return top;
}

// The row count is one past the highest row used. The height is the last row's top plus its
// height, with no gap after it.
int TableHeight(const Table& table, bool finger) {
    int rows = 0;
    for (const Cell& cell : table.cells) {
        rows = std::max(rows, cell.row + 1);
    }
    return RowTop(table, rows - 1, finger) + RowHeight(table, rows - 1, finger);
}

// The bounds are the union of the lit figure (when the piece has one) and every label-and-box
// pair. All rectangles are then shifted so that the bounds start at 0,0. A pair's room is its
// width plus kPairGap and the width of each pair to its right that shares rows with it. E.g.
// widths 50 and 60 in one row give the left pair 50 + kPairGap + 60.
PieceLayout LayOut(const Piece& piece) {
    const circuit_figure::Bounds lit = circuit_figure::LitBounds();
    const Rect figure{lit.left, lit.top, lit.right - lit.left, lit.bottom - lit.top};
    std::vector<Rect> pairs;
    for (const Pair& pair : piece.pairs) {
        pairs.push_back(Union(RectOf(pair.label), RectOf(pair.box)));
    }
    Rect bounds = piece.figure ? figure : pairs.front();
    for (const Rect& pair : pairs) {
        bounds = Union(bounds, pair);
    }
    const auto relative = [&bounds](Rect rect) {
        rect.x -= bounds.x;
        rect.y -= bounds.y;
        return rect;
    };
    PieceLayout layout{bounds, relative(figure), {}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        int room = pairs[i].width;
        for (const Rect& other : pairs) {
            if (other.x > pairs[i].x &&
                Overlap(pairs[i].y, pairs[i].height, other.y, other.height) > 0) {
                room += kPairGap + other.width;
            }
        }
        layout.pairs.push_back({piece.pairs[i], relative(pairs[i]), room});
    }
    return layout;
}

// Never grows the piece; e.g. bounds 400 wide give 0.75 at a width of 300 and 1 at a width of 500.
double ShrinkAt(const PieceLayout& piece, double width) {
    return std::min(1.0, width / piece.bounds.width);
}

// A bottom-kept pair scales its bottom edge and keeps its height above it, so it can rise past 0.
// The piece is pushed down by the largest such rise. E.g. a pair at y 0 with height 30, shrunk by
// 0.5, has its bottom at 15, giving headroom 30 − 15 = 15. Starting from 0 keeps the result from
// going negative.
double HeadroomAt(const PieceLayout& piece, double width) {
    double headroom = 0;
    for (const PlacedPair& placed : piece.pairs) {
        if (placed.pair.kept == Edge::Bottom) {
            const int bottom = placed.rect.y + placed.rect.height;
            headroom = std::max(headroom, placed.rect.height - bottom * ShrinkAt(piece, width));
        }
    }
    return headroom;
}

namespace {

// Half the spare width, or 0 when the piece is shrunk; e.g. bounds of 400 in a width of 500 give
// 50.
double Centring(const PieceLayout& piece, double width) {
    return std::max(0.0, (width - piece.bounds.width) / 2);
}

} // namespace

// A top-kept pair scales its top; a bottom-kept pair scales its bottom and keeps its own height
// above it. With shrink 0.5, y 100 and height 20, that gives 50 and 120·0.5 − 20 = 40. The scaled
// x is clamped so the pair's room still ends within the shown width, and it never goes below 0.
// Centring and headroom are then added.
Place PlaceAt(const PieceLayout& piece, const PlacedPair& pair, double width) {
    const double shrink = ShrinkAt(piece, width);
    const double shown = std::min<double>(width, piece.bounds.width);
    const Rect& rect = pair.rect;
    const double y = pair.pair.kept == Edge::Top ? rect.y * shrink
                                                 : (rect.y + rect.height) * shrink - rect.height;
    return {Centring(piece, width) + std::max(0.0, std::min(rect.x * shrink, shown - pair.room)),
            HeadroomAt(piece, width) + y};
}

// Uses the same shrink, centring and headroom as PlaceAt, so the figure and its pairs stay in
// register.
Place FigurePlaceAt(const PieceLayout& piece, double width) {
    const double shrink = ShrinkAt(piece, width);
    return {Centring(piece, width) + piece.figure.x * shrink,
            HeadroomAt(piece, width) + piece.figure.y * shrink};
}

// The widest piece at its natural size. Tables do not count.
int ContentWidth() {
    int width = 0;
    for (const Area& area : TheColumn().areas) {
        if (const Piece* piece = std::get_if<Piece>(&area.holds)) {
            width = std::max(width, LayOut(*piece).bounds.width);
        }
    }
    return width;
}

// The lowest bottom among the scaled figure and the placed pairs. The pairs keep their unscaled
// height.
double HeightAt(const PieceLayout& piece, double width) {
    const double shrink = ShrinkAt(piece, width);
    double height = FigurePlaceAt(piece, width).y + piece.figure.height * shrink;
    for (const PlacedPair& placed : piece.pairs) {
        height = std::max(height, PlaceAt(piece, placed, width).y + placed.rect.height);
    }
    return height;
}

namespace {

// The question, read from the title and the figure with its values, on the
// left under the banner; the answer, entered with the keypad and judged in
// the message, on the right; the score, the record of the run and leaving
// below the question, scrolled to.
Sides BuildSides() {
    // Reuses the column's padding and row gap, and uses the row gap between the two sides as well.
    // Each name is looked up with AreaNamed when used, which throws if the name is not in the
    // column.
    return {
        .padding = TheColumn().padding,
        .rowGap = TheColumn().rowGap,
        .columnGap = TheColumn().rowGap,
        .question = {"banner", "title", "figure"},
        .answer = {"entry", "keypad", "actions", "message"},
        .below = {"score", "record", "exit", "credit"},
    };
}

// The height of an area: a table's rows, a piece at its own width.
double HeightOf(const Area& area, bool finger) {
    // A piece is measured at its own bounds width, where the shrink is 1. Its relative rectangles
    // start at 0 or below, so each bottom is at least the pair's height and the headroom is 0.
    if (const Table* table = std::get_if<Table>(&area.holds)) {
        return TableHeight(*table, finger);
    }
    const PieceLayout piece = LayOut(std::get<Piece>(area.holds));
    return HeightAt(piece, piece.bounds.width);
}

// The widest piece of a side, or 0.
int PieceWidth(const std::vector<std::string>& side) {
    int width = 0;
    for (const std::string& name : side) {
        if (const Piece* piece = std::get_if<Piece>(&AreaNamed(name).holds)) {
            width = std::max(width, LayOut(*piece).bounds.width);
        }
    }
    return width;
}

} // namespace

// Built on the first call and shared afterwards.
const Sides& TheSides() {
    static const Sides sides = BuildSides();
    return sides;
}

// A piece can shrink, so it only asks for the narrowest content width. Each table cell needs
// kTouchTarget if a finger hits it, or else its own width, spread over its span. E.g. with 3
// columns, gap 4, and a need of 44 spanning 2: (44 − 4)·3/2 + 8 = 68. Each column is then 20, and
// 20 + 4 + 20 = 44. The result is rounded up to whole pixels.
int LeastWidth(const Area& area) {
    const Table* table = std::get_if<Table>(&area.holds);
    if (!table) {
        return NarrowestContent();
    }
    double least = 0;
    for (const Cell& cell : table->cells) {
        const control_table::ControlSpec& control =
            control_table::Controls().at(control_table::RowOf(cell.control));
        const bool target = control.kind == Kind::Button ||
                            (control.kind == Kind::TextBox && control.enabled && !control.readOnly);
        const int need = target ? kTouchTarget : control.geometry.width;
        // A cell over `span` of the table's equal columns takes that share
        // of the width without the gaps, and the gaps inside it.
        const int gaps = table->gap * (table->columns - 1);
        const double width =
            static_cast<double>(need - table->gap * (cell.span - 1)) * table->columns / cell.span +
            gaps;
        least = std::max(least, width);
    }
    return static_cast<int>(std::ceil(least));
}

int LeastWidth(const std::vector<std::string>& side) {
    int least = 0;
    for (const std::string& name : side) {
        least = std::max(least, LeastWidth(AreaNamed(name)));
    }
    return least;
}

// Each area's height is truncated to whole pixels before the row gap is added after it.
int TopIn(const std::vector<std::string>& side, std::size_t index, bool finger) {
    int top = 0;
    for (std::size_t above = 0; above < index; ++above) {
        top += static_cast<int>(HeightOf(AreaNamed(side[above]), finger)) + TheSides().rowGap;
    }
    return top;
}

// The height is the column's padding plus its finger-sized areas, with gaps between them, down to
// and including the answer side's last area. It is counted in the column's order. The width is
// padding on both sides, plus both sides' least widths and the gap between them.
SidesFit TheSidesFit() {
    const Sides& sides = TheSides();
    const Column& column = TheColumn();
    double height = column.padding;
    for (const Area& area : column.areas) {
        height += HeightOf(area, true);
        if (area.name == sides.answer.back()) {
            break;
        }
        height += column.rowGap;
    }
    return {static_cast<double>(2 * sides.padding + LeastWidth(sides.question) + sides.columnGap +
                                LeastWidth(sides.answer)),
            height};
}

// Measures the question side's last area, which std::get requires to be a piece, at the least and
// at the widest question width. The areas above it and the padding are added to each height. The
// slope is the width gained per pixel of height. E.g. least width 300 at height 500 and widest 600
// at height 700 give (600 − 300)/(700 − 500) = 1.5.
HeightFit QuestionHeightFit() {
    const Sides& sides = TheSides();
    const std::size_t last = sides.question.size() - 1;
    const PieceLayout piece = LayOut(std::get<Piece>(AreaNamed(sides.question[last]).holds));
    const double around = 2 * sides.padding + TopIn(sides.question, last, true);
    const double least = LeastWidth(sides.question);
    const double widest = QuestionWidest();
    const double lowest = around + HeightAt(piece, least);
    const double highest = around + HeightAt(piece, widest);
    return {least, lowest, (widest - least) / (highest - lowest)};
}

// Never below the least width, so the range from least to widest is never negative.
int QuestionWidest() {
    return std::max(PieceWidth(TheSides().question), LeastWidth(TheSides().question));
}

// The natural width of the two sides: the question at its widest and the answer at ContentWidth.
int SidesWidth() {
    const Sides& sides = TheSides();
    return 2 * sides.padding + QuestionWidest() + sides.columnGap + ContentWidth();
}

namespace {

// The viewport width, capped at the natural width, less the padding on both sides.
double ContentAt(Viewport viewport) {
    return std::min<double>(viewport.width, SidesWidth()) - 2 * TheSides().padding;
}

} // namespace

// Takes the smallest of three widths: the widest, the width that leaves the answer its least
// width, and the width the viewport's height allows along the fit's line. The result is never
// below the least width. With the fit above and a viewport 650 high, the last of these is 300 +
// (650 − 500)·1.5 = 525.
double QuestionWidthAt(Viewport viewport) {
    const Sides& sides = TheSides();
    const HeightFit fit = QuestionHeightFit();
    return std::max<double>(
        LeastWidth(sides.question),
        std::min({static_cast<double>(QuestionWidest()),
                  ContentAt(viewport) - sides.columnGap - LeastWidth(sides.answer),
                  fit.width + (viewport.height - fit.height) * fit.slope}));
}

// What remains after the question side and the gap, capped at ContentWidth.
double AnswerWidthAt(Viewport viewport) {
    return std::min<double>(ContentAt(viewport) - TheSides().columnGap - QuestionWidthAt(viewport),
                            ContentWidth());
}

} // namespace drill::arrangements
