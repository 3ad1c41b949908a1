// Build tool: writes the window icon's images as C++ arrays of pixels, so
// that the program hands them to the toolkit as they are, with no file to
// read, no image to decode and no image format plugin to look for at
// start-up.
//
// usage: window_icon_pixels_tool OUTPUT_HEADER IMAGE...
//   each IMAGE a square image file the toolkit can read (the icon's PNGs).
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: window_icon_pixels_tool OUTPUT_HEADER IMAGE...\n");
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "#pragma once\n\n"
           "// Generated at build time by window_icon_pixels_tool from the icon's images.\n\n"
           "#include <cstdint>\n\n"
           "namespace window_icon_pixels {\n\n"
           "// One square image, its pixels row by row as 0xAARRGGBB.\n"
           "struct Image {\n"
           "    int size;\n"
           "    const std::uint32_t* argb;\n"
           "};\n\n";
    QList<int> sizes;
    for (const QString& path : arguments.mid(2)) {
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "window_icon_pixels_tool: %s is not a square image\n",
                         qPrintable(path));
            return 1;
        }
        const int size = image.width();
        sizes << size;
        out << "inline constexpr std::uint32_t kPixels" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if ((y * size + x) % 8 == 0) {
                    out << "\n   ";
                }
                out << " 0x" << QString::number(image.pixel(x, y), 16).rightJustified(8, u'0')
                    << ',';
            }
        }
        out << "\n};\n\n";
    }
    out << "inline constexpr Image kImages[] = {";
    for (const int size : sizes) {
        out << "{" << size << ", kPixels" << size << "}, ";
    }
    out << "};\n\n} // namespace window_icon_pixels\n";
    out.flush();

    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "window_icon_pixels_tool: cannot write %s\n",
                     qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
