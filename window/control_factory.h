#pragma once

#include "control_table.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The drill's control table made into Qt widgets: fonts, colours, places and
// the controls themselves, as the window creates them.
namespace control_factory {

QFont MakeFont(const drill::control_table::FontSpec& wanted);

inline QRect ToQRect(const drill::control_table::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline QPoint ToQPoint(const drill::control_table::Point& point) {
    return {point.x, point.y};
}
inline constexpr QSize kClientSize{drill::control_table::kClientWidth,
                                   drill::control_table::kClientHeight};

// Creates one control as its row gives it, on `parent`, named as the drill
// names it ("Text7", "Command2(5)").
QWidget* CreateControl(const drill::control_table::ControlSpec& row, QWidget* parent);

} // namespace control_factory
