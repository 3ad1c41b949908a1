/*
 * Fits the drill window onto the primary screen by lowering Qt's global scale factor when the
 * asked scale would overflow, and works out a centred client rectangle that keeps the frame on
 * screen. Frame room is kept in device pixels and divided by the screen's ratio only when placing.
 */
#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace screen_fit {

double FittingScale(double asked, QSize available, QSize client) {
    const QSize frame(kFrameAllowance.left() + kFrameAllowance.right(),
                      kFrameAllowance.top() + kFrameAllowance.bottom());
    const double widest = static_cast<double>(available.width() - frame.width()) / client.width();
    const double tallest =
        static_cast<double>(available.height() - frame.height()) / client.height();
    const double largest = std::min(widest, tallest);
    if (asked <= 1 || asked <= largest) {
        return asked;
    }
    // For example, asked 2, available 1920×1080, client 800×600: widest 1912/800 ≈ 2.39, tallest
    // 1044/600 = 1.74, so floor(6.96)/4 gives 1.5.
    return std::max(1.0, std::floor(largest * 4) / 4);
}

void FitScaleToScreen(QSize client) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const double asked = screen->devicePixelRatio();
    // Available geometry is in logical pixels; multiplying by the ratio gives device pixels, the
    // units FittingScale compares in.
    const QSize available = screen->availableGeometry().size() * asked;
    const double fitting = FittingScale(asked, available, client);
    if (fitting == asked) {
        return;
    }
    // The scale asked for is the product of the user's factor and the
    // screen's own; the user's factor is lowered in proportion.
    const QByteArray userFactor = qgetenv("QT_SCALE_FACTOR");
    const double factor = userFactor.isEmpty() ? 1.0 : userFactor.toDouble();
    // A missing, zero or unreadable user factor counts as 1; e.g. user 1.5, asked 3, fitting 2
    // sets 1.5 × 2 / 3 = 1.
    QHighDpiScaling::setGlobalFactor((factor > 0 ? factor : 1.0) * fitting / asked);
}

QRect ClientPlace(QSize client, const QScreen& screen) {
    const QRect available = screen.availableGeometry();
    const double ratio = screen.devicePixelRatio();
    QRect place(QPoint(), client);
    place.moveCenter(available.center());
    // Rounded up so the converted frame room is never smaller than the device-pixel allowance.
    const QPoint frameCorner(static_cast<int>(std::ceil(kFrameAllowance.left() / ratio)),
                             static_cast<int>(std::ceil(kFrameAllowance.top() / ratio)));
    place.moveTopLeft(QPoint(std::max(place.left(), available.left() + frameCorner.x()),
                             std::max(place.top(), available.top() + frameCorner.y())));
    return place;
}

} // namespace screen_fit
