#pragma once

#include <QLabel>

// A label of the window. Its caption is drawn as a plain label draws it,
// except where the caption is wider than the label: its blank runs are then
// drawn narrower, evenly, until the caption fits, so that what follows a
// blank run (and the box that lies over it) shows whole. The score's
// "得点　　　　　　点" needs this in a face whose ideographic blank is a
// full character wide.
class CaptionLabel final : public QLabel {
  public:
    explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}

    // Works out the blanks' width for the caption, font and frame the label
    // has now, at the given width of the label.
    void FitBlanks(int width);
    // Pixels taken from each ideographic blank; 0 when the caption fits.
    int BlankNarrowing() const { return narrowing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int narrowing_ = 0;
};
