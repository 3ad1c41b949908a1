#include "caption_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr QChar kIdeographicBlank(0x3000);

} // namespace

void CaptionLabel::FitBlanks(int width) {
    const QString caption = text();
    const auto blanks = caption.count(kIdeographicBlank);
    const double overflow =
        QFontMetricsF(font()).horizontalAdvance(caption) - (width - 2 * frameWidth());
    narrowing_ = blanks > 0 && overflow > 0
                     ? static_cast<int>(std::ceil(overflow / static_cast<double>(blanks)))
                     : 0;
    update();
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (narrowing_ == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QString caption = text();
    QTextCharFormat narrow;
    narrow.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    narrow.setFontLetterSpacing(-narrowing_);
    QList<QTextLayout::FormatRange> blankRuns;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != kIdeographicBlank) {
            continue;
        }
        if (!blankRuns.isEmpty() && blankRuns.last().start + blankRuns.last().length == i) {
            ++blankRuns.last().length;
        } else {
            blankRuns.append({static_cast<int>(i), 1, narrow});
        }
    }
    QTextLayout layout(caption, font(), this);
    layout.setFormats(blankRuns);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(caption.size()));
    layout.endLayout();
    painter.setPen(palette().color(foregroundRole()));
    // Drawn from the top-left corner, as the label draws a caption.
    layout.draw(&painter, contentsRect().topLeft());
}
