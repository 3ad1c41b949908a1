#pragma once

#include <array>
#include <vector>

// The series circuit as a line drawing: a rectangular loop with two zigzag
// resistors in its top wire and a cell (a long and a short plate) in its
// bottom wire. It is the same for every question. Coordinates are pixels of
// the client area.
namespace drill::circuit_figure {

// A corner of a segment: a base point and which of its coordinates move by
// the pass offset.
struct Corner {
    int x;
    int y;
    bool xMoves;
    bool yMoves;
};

struct Segment {
    Corner start;
    Corner end;
    // Continued segments start at the drawing position the previous one left.
    bool continued;
};

struct Point {
    int x;
    int y;
    friend bool operator==(const Point&, const Point&) = default;
};

// One line as it is drawn: from the drawing position where `continued`.
struct Line {
    Point from;
    Point to;
    bool continued;
};

inline constexpr int kPasses = 6;

// Every line of the figure is light cyan.
struct Rgb {
    int red;
    int green;
    int blue;
};
inline constexpr Rgb kLightCyan{0, 255, 255};

// The twenty-three segments of one pass.
const std::array<Segment, 23>& Segments();

// The corner for pass offset i.
Point At(const Corner& corner, int i);

// The pixels the figure lights lie in [left, right) x [top, bottom): every
// line is one pixel wide, its ends included.
struct Bounds {
    int left;
    int top;
    int right;
    int bottom;
};
Bounds LitBounds();

// The figure as drawn: six passes, each moved one pixel further by offset i
// in the coordinates that carry it, so that the copies together make thick
// lines; 138 lines in drawing order.
std::vector<Line> Lines();

} // namespace drill::circuit_figure
