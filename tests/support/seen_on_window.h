#pragma once

#include <QRect>
#include <QWidget>

// The window moves a quantity's label and box off the window rather than
// hiding them, so that screen readers keep finding them: beyond its top-left
// corner, where they lie outside the client area however the window is
// sized.
inline bool OffTheWindow(const QWidget& control) {
    const QRect place = control.geometry();
    return place.right() < 0 || place.bottom() < 0;
}

// Whether the pupil sees a control: it is shown and lies on its window.
inline bool SeenOnWindow(const QWidget& control) {
    return control.isVisible() && !OffTheWindow(control);
}
