#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;

// The window on screens of every size and density: it keeps the layout's
// places and sizes, so a screen too small for it at the scale the user asked
// for shows it at a smaller scale, whole, rather than cut by the screen's
// edges with its title bar and buttons out of reach.
namespace screen_fit {

// The room a window manager's frame takes around the client area, in device
// pixels (the frame is drawn at the screen's own resolution): a title bar
// above, a border on the other sides.
inline constexpr QMargins kFrameAllowance{4, 32, 4, 4};

// The scale at which a client area of `client` window pixels fits, with its
// frame, into `available` device pixels: the scale asked for where it fits,
// else the largest quarter step that does, but never below 1 (the layout's
// own size, which no smaller scale makes more readable).
double FittingScale(double asked, QSize available, QSize client);

// Lowers the program's scale to FittingScale for the primary screen. Call
// once the application exists and before any window is created.
void FitScaleToScreen(QSize client);

// Where the client area goes on a screen: centred in its available area, but
// never so far up or left that the frame would leave that area.
QRect ClientPlace(QSize client, const QScreen& screen);

} // namespace screen_fit
