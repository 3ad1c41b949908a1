#pragma once

#include <QLabel>

class QAccessibleInterface;

// Words for screen readers alone. These labels are shown, since a screen
// reader passes over what is hidden, but they lie off the window where no
// one sees them; their class names give them their roles through the
// window's accessibility factory.

// Has a screen reader say a message unprompted, wherever the focus is:
// a notification that appears. (The toolkit passes no alert on, and a screen
// reader speaks a changed name or text only of the focused control.)
class AnnouncementLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit AnnouncementLabel(QWidget* parent);

    // Hidden, given the words, then shown: every announcement appears anew,
    // the same words twice included.
    void Announce(const QString& words);
};

// Where the run stands ("第3問　得点 20 点"), read on request by a screen
// reader's command that reads the window's status bar.
class StatusLine final : public QLabel {
    Q_OBJECT

  public:
    explicit StatusLine(QWidget* parent);
};

namespace accessibility {

// The interfaces the window's factory gives these labels: a notification and
// a status bar, each named by its words.
QAccessibleInterface* AnnouncementInterface(AnnouncementLabel* label);
QAccessibleInterface* StatusLineInterface(StatusLine* label);

} // namespace accessibility
