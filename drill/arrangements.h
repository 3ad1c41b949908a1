#pragma once

#include "control_table.h"
#include "controls.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// The ways a page arranges the window's controls for the screen it is on,
// beside the control table: the window as laid out, scaled as a whole to fit
// the viewport, where that draws its keys large enough; the sides, the
// question beside the answer, where the viewport is too low for the column
// to show both at once but wide enough for them side by side; a column that
// fits the width everywhere else. All hold the same controls under the same
// names in the same keyboard order; only their places differ. Viewports
// are in CSS pixels; in the column and the sides a pixel of the window is a
// CSS pixel.
namespace drill::arrangements {

// The least size of a pointer target (WCAG 2.5.8), and of a target for a
// finger (WCAG 2.5.5), in CSS pixels.
inline constexpr int kLeastTarget = 24;
inline constexpr int kTouchTarget = 44;

// The largest screen the window was laid out for, a 1366 x 768 Chromebook:
// the window is never drawn larger than it is there, so that zooming the
// page enlarges it on every larger screen too.
inline constexpr control_table::Point kLargestScreen{1366, 768};

struct Viewport {
    double width;
    double height;
};

// The smallest extent of a button that no other button covers: keys share
// their edge pixels, so a key's step (32 pixels down) rather than its height.
int SmallestTarget();

// The window, scaled as a whole to fit the viewport, from the smallest
// viewport in which its smallest button stays at kLeastTarget (a viewport
// narrower than the window would draw it below its own size, and its text
// with it), and never scaled beyond its size on kLargestScreen.
struct Fitted {
    Viewport least;
    double largestScale;
};
Fitted WindowFit();

// A control in a table: its row, its first column and how many columns it
// takes.
struct Cell {
    ControlId control;
    int row;
    int column;
    int span = 1;
};

// Controls side by side in equal columns, `gap` pixels apart across and
// down, each row as high as its highest control (a button or the entry at
// least kTouchTarget under a finger).
struct Table {
    int columns;
    std::vector<Cell> cells;
    int gap = 0;
};

// Which edge of a pair keeps its distance from the figure as a piece
// shrinks: the edge that faces the line the pair stands by.
enum class Edge { Top, Bottom };

// A label with the box that lies over its blank run, moved together.
struct Pair {
    ControlId label;
    ControlId box;
    Edge kept;
};

// A piece of the window: pairs (and the figure) in their places relative to
// one another, shrunk with the width where it is narrower than the piece;
// the pairs' texts and sizes stay, only their places move.
struct Piece {
    bool figure;
    std::vector<Pair> pairs;
};

// One area of the column, top to bottom.
struct Area {
    std::string name;
    std::variant<Table, Piece> holds;
};

// The column: as wide as its widest piece and no wider than the viewport,
// scrolled downwards where it is longer.
struct Column {
    int padding;
    int rowGap; // between areas
    std::vector<Area> areas;
};
const Column& TheColumn();

// The narrowest screen the column is made for: 320 CSS pixels (WCAG 1.4.10,
// a page zoomed to 400 % on a 1280-pixel screen); its content is that less
// the column's padding.
inline constexpr int kNarrowestScreen = 320;
int NarrowestContent();

// The column's area of that name.
const Area& AreaNamed(const std::string& name);

// The height of a table's row, with a mouse or under a finger; the top of a
// row, below the rows above it and the gaps between; the whole table's
// height.
int RowHeight(const Table& table, int row, bool finger);
int RowTop(const Table& table, int row, bool finger);
int TableHeight(const Table& table, bool finger);

// A pair as the piece places it, relative to the piece's top-left corner:
// the pair's rectangle (the label's and the box's together) in the window,
// and the room it needs before the piece's right edge, its own width and
// that of the pairs to its right beside it, with kPairGap between.
inline constexpr int kPairGap = 4;
struct PlacedPair {
    Pair pair;
    control_table::Rect rect;
    int room;
};

// The piece in the window: its rectangle, the figure's relative to it, and
// its pairs.
struct PieceLayout {
    control_table::Rect bounds;
    control_table::Rect figure;
    std::vector<PlacedPair> pairs;
};
PieceLayout LayOut(const Piece& piece);

// The piece shown in an area `width` pixels wide, as the page's style sheet
// places it: shrunk by ShrinkAt where the area is narrower than the piece,
// centred where it is wider. A pair keeps its place times the shrink, its
// kept edge at its distance from the figure times the shrink, and is moved
// left where its room would run past the piece's right edge, never past its
// left edge. Pairs that hang from an edge nearer the top than they are high
// push the whole piece down by the headroom they need.
double ShrinkAt(const PieceLayout& piece, double width);
double HeadroomAt(const PieceLayout& piece, double width);
struct Place {
    double x;
    double y;
};
Place PlaceAt(const PieceLayout& piece, const PlacedPair& pair, double width);
Place FigurePlaceAt(const PieceLayout& piece, double width);

// The width of the column's content: its widest piece.
int ContentWidth();

// The height of a piece shown `width` pixels wide: its pairs' and its
// figure's lowest edge below its top, headroom included.
double HeightAt(const PieceLayout& piece, double width);

// The sides: two columns, the question on the left and the answer on the
// right, each of them the column's areas stacked top to bottom `rowGap`
// apart, and below the question the column's other areas, each in a row of
// its own. Only the last area of a side may be a piece (the areas above it
// are tables, whose heights do not change with the width).
struct Sides {
    int padding;
    int rowGap;
    int columnGap; // between the question and the answer
    std::vector<std::string> question;
    std::vector<std::string> answer;
    std::vector<std::string> below;
};
const Sides& TheSides();

// The narrowest an area may be in a side: a piece as narrow as the
// narrowest column's content; a table as wide as its labels' and read-only
// boxes' widths in the window, so that no caption wraps, and its targets
// kTouchTarget wide. A side is as narrow as its widest area allows, and
// never wider than the column's content.
int LeastWidth(const Area& area);
int LeastWidth(const std::vector<std::string>& side);

// How far below a side's top its area `index` stands.
int TopIn(const std::vector<std::string>& side, std::size_t index, bool finger);

// Where the sides apply (unless the window does): a viewport at least
// `leastWidth` wide, room for both sides at their least widths, lower than
// `columnHeight`, the column's height down to its last area of the answer
// under a finger (where its rows are tallest, so that the choice does not
// change with the pointer).
struct SidesFit {
    double leastWidth;
    double columnHeight;
};
SidesFit TheSidesFit();

// The question side's width in a viewport the sides apply to: as wide as
// its piece, but leaving the answer its least width, and narrow enough for
// the piece's foot to stand on the first screen, the padding below it; never
// narrower than its least width. The last is a straight line in the
// viewport's height, `width` wide at `height` and `slope` pixels wider for
// each pixel higher: through the side's heights at its least width and at
// its piece's width, which lies nowhere below the piece's height in between
// (that height is convex in the width, a sum of maxima of straight lines).
struct HeightFit {
    double width;
    double height;
    double slope;
};
HeightFit QuestionHeightFit();
double QuestionWidthAt(Viewport viewport);

// The question side's greatest width: its piece's, or its least width; the
// sides' greatest width, padding included, with the answer as wide as the
// column's content. Where the viewport is narrower the answer takes what the
// question leaves.
int QuestionWidest();
int SidesWidth();
double AnswerWidthAt(Viewport viewport);

} // namespace drill::arrangements
