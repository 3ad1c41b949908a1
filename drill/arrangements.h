#pragma once

#include "control_table.h"
#include "controls.h"

#include <string>
#include <variant>
#include <vector>

// The ways a page arranges the window's controls for the screen it is on,
// beside the control table: the window as laid out, scaled as a whole to fit
// the viewport, where that draws its keys large enough; a column that fits
// the width everywhere else. Both hold the same controls under the same
// names in the same keyboard order; only their places differ. Viewports
// are in CSS pixels; in the column a pixel of the window is a CSS pixel.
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

// The height of a table's row, with a mouse or under a finger.
int RowHeight(const Table& table, int row, bool finger);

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

} // namespace drill::arrangements
