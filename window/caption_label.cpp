/*
 * Draws a label's caption so that its blank run can shrink. SetCaption records where the run lies
 * among the caption's characters, and FitBlanks works out from the font how many pixels each blank
 * must lose for the caption to fit inside the frame. paintEvent leaves the drawing to the plain
 * label while nothing need shrink; otherwise it lays the caption out on one line, with negative
 * letter spacing on the run alone.
 */
#include "caption_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

void CaptionLabel::SetCaption(const drill::control_table::CaptionParts& caption) {
    const QString before = QString::fromStdString(caption.before);
    const QString blankRun = QString::fromStdString(caption.blankRun);
    // The positions count QString's UTF-16 units, which is what QTextLayout's formats take.
    blankStart_ = static_cast<int>(before.size());
    blankLength_ = static_cast<int>(blankRun.size());
    setText(before + blankRun + QString::fromStdString(caption.after));
}

void CaptionLabel::FitBlanks(int width) {
    // For example, a 150 px caption in a 140 px label with a 1 px frame has 138 px of room, an
    // overflow of 12. Six blanks then lose 2 px each; with 13 px over, the ceiling makes it 3.
    const double overflow =
        QFontMetricsF(font()).horizontalAdvance(text()) - (width - 2 * frameWidth());
    narrowing_ = blankLength_ > 0 && overflow > 0
                     ? static_cast<int>(std::ceil(overflow / static_cast<double>(blankLength_)))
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
    QTextLayout layout(caption, font(), this);
    layout.setFormats({{blankStart_, blankLength_, narrow}});
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Giving the line as many columns as the caption has characters keeps the whole caption on one
    // line, unwrapped.
    line.setNumColumns(static_cast<int>(caption.size()));
    layout.endLayout();
    painter.setPen(palette().color(foregroundRole()));
    // Drawn from the top-left corner, as the label draws a caption.
    layout.draw(&painter, contentsRect().topLeft());
}
