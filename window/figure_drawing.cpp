/*
 * Replays the circuit figure's lines, in light cyan, onto a drawing surface.
 */
#include "figure_drawing.h"

#include "circuit_figure.h"
#include "drawing_surface.h"

namespace figure_drawing {

void Draw(DrawingSurface& surface) {
    for (const drill::circuit_figure::Line& line : drill::circuit_figure::Lines()) {
        const QPoint to(line.to.x, line.to.y);
        // Starts at the previous line's end, which both Line and LineTo leave as the drawing
        // position.
        if (line.continued) {
            surface.LineTo(to, kLightCyan);
        } else {
            surface.Line(QPoint(line.from.x, line.from.y), to, kLightCyan);
        }
    }
}

} // namespace figure_drawing
