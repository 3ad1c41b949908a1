/*
 * Builds the program's two icons and hands the program's names to the toolkit. ProgramIcon gathers
 * one resource PNG for each size in program_names::kIconSizes. WindowIcon instead wraps the
 * compiled-in pixel arrays, so making it reads no file. Apply needs the QApplication to exist
 * already; it sets the metadata and makes WindowIcon the icon of every window.
 */
#include "program_identity.h"

#include "program_names.h"
#include "window_icon_pixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace program_identity {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : program_names::kIconSizes) {
        icon.addFile(QStringLiteral(":/icons/ohm-drill-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QIcon WindowIcon() {
    QIcon icon;
    for (const window_icon_pixels::Image& image : window_icon_pixels::kImages) {
        // The QImage wraps the compiled-in array without copying it. Each row is size 32-bit words
        // of 0xAARRGGBB, which is the layout Format_ARGB32 reads, so no bytes-per-line argument is
        // needed.
        const QImage pixels(reinterpret_cast<const uchar*>(image.argb), image.size, image.size,
                            QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

void Apply() {
    QCoreApplication::setApplicationName(QString::fromUtf8(program_names::kApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(program_names::kVersionText));
    QCoreApplication::setOrganizationName(QString::fromUtf8(program_names::kCompanyName));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(program_names::kProductName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(program_names::kDesktopFileName));
    QGuiApplication::setWindowIcon(WindowIcon());
}

} // namespace program_identity
