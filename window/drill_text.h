#pragma once

#include <QString>
#include <QStringDecoder>

#include <string_view>

// A text of the drill (UTF-8) as the window shows it, character for
// character: a byte order mark at its start, which a pupil's paste may put
// into the entry, is kept as the character it is rather than dropped as
// Qt's UTF-8 conversion drops it.
inline QString FromDrill(std::string_view text) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}
