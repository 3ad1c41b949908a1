#pragma once

#include "circuit_figure.h"

#include <QColor>

class DrawingSurface;

// The circuit figure on the window's drawing surface.
namespace figure_drawing {

inline const QColor kLightCyan{drill::circuit_figure::kLightCyan.red,
                               drill::circuit_figure::kLightCyan.green,
                               drill::circuit_figure::kLightCyan.blue};

// Draws the figure's lines in their order: a continued line from the drawing
// position, every other one between its two points.
void Draw(DrawingSurface& surface);

} // namespace figure_drawing
