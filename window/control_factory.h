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

// The window font stands in for the application's font while the controls
// are made. A text box lays its empty text out once in the application's
// font before it takes its own, and the toolkit's default face, which
// nothing on the window shows, would be loaded for that alone (a face, its
// fallbacks and an engine); the window font is loaded anyway. The
// application's font is back as it was once the scope ends, for what the
// toolkit shows in it later, such as a text box's context menu.
class WindowFontAsDefault {
  public:
    explicit WindowFontAsDefault(const QFont& windowFont);
    ~WindowFontAsDefault();
    WindowFontAsDefault(const WindowFontAsDefault&) = delete;
    WindowFontAsDefault& operator=(const WindowFontAsDefault&) = delete;

  private:
    QFont saved_;
};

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
