#pragma once

#include "control_table.h"

#include <QLabel>

// A label of the window. Its caption is drawn as a plain label draws it,
// except where the caption is wider than the label: its blank run is then
// drawn narrower, evenly, until the caption fits, so that what follows the
// run (and the box that lies over it) shows whole. The score's
// "得点　　　　　　点" needs this in a face whose ideographic blank is a
// full character wide.
class CaptionLabel final : public QLabel {
  public:
    explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}

    // Sets the caption from its parts.
    void SetCaption(const drill::control_table::CaptionParts& caption);
    // Works out the blanks' width for the caption, font and frame the label
    // has now, at the given width of the label.
    void FitBlanks(int width);
    // Pixels taken from each ideographic blank; 0 when the caption fits.
    int BlankNarrowing() const { return narrowing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The blank run, in characters of the caption.
    int blankStart_ = 0;
    int blankLength_ = 0;
    int narrowing_ = 0;
};
