#include "spoken_labels.h"

#include "accessibility.h"

#include <QAccessibleWidget>

namespace {

// A label for the ear: one line, as wide as its words need, off the window.
void PlaceOffTheWindow(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(false);
    label.setGeometry(QRect(accessibility::OffTheWindow({0, 0}), QSize(1, 1)));
}

// A label as a screen reader knows it: a role, and its words as its name.
class SpokenLabelInterface final : public QAccessibleWidget {
  public:
    SpokenLabelInterface(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

} // namespace

AnnouncementLabel::AnnouncementLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Announcement"));
    PlaceOffTheWindow(*this);
    hide();
}

void AnnouncementLabel::Announce(const QString& words) {
    hide();
    setText(words);
    show();
}

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    PlaceOffTheWindow(*this);
}

namespace accessibility {

QAccessibleInterface* AnnouncementInterface(AnnouncementLabel* label) {
    return new SpokenLabelInterface(label, QAccessible::Notification);
}

QAccessibleInterface* StatusLineInterface(StatusLine* label) {
    return new SpokenLabelInterface(label, QAccessible::StatusBar);
}

} // namespace accessibility
