/*
 * Gives the drill window's accessibility tree a child for the circuit figure, which is painted on
 * the window rather than being a widget. A factory, installed into Qt's accessibility once, hands
 * out interfaces by class name: for the form named Form1, one that puts the figure first among the
 * window's children, ahead of the controls Qt reports; for the CircuitFigure object, a childless
 * graphic whose description can change; and interfaces of their own for the text box, announcement
 * label and status line classes. The figure object is a QObject child of the form, and its area is
 * the bounds of what the figure drawing puts on a surface. Changes reach screen readers as Qt
 * accessibility events.
 */
#include "accessibility.h"

#include "drawing_surface.h"
#include "drill_text.h"
#include "figure_drawing.h"
#include "spoken_labels.h"
#include "spoken_text.h"
#include "text_box.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace accessibility {

namespace {

QString Words(const std::string& words) {
    return FromDrill(words);
}

// The part of the window the figure covers: the bounds of its lines.
QRect FigureArea() {
    // The area is whatever the figure drawing covers on the surface, so it follows the lines
    // themselves rather than a fixed rectangle.
    DrawingSurface surface;
    figure_drawing::Draw(surface);
    return surface.Bounds();
}

CircuitFigure* FigureOf(const QWidget& form) {
    // Only direct children are searched, because the constructor makes the figure a child of the
    // form itself.
    return form.findChild<CircuitFigure*>(QString(), Qt::FindDirectChildrenOnly);
}

// The figure as a screen reader sees it: a graphic with a name and a
// description, and no children.
class FigureInterface final : public QAccessibleObject {
  public:
    explicit FigureInterface(CircuitFigure* figure) : QAccessibleObject(figure) {}

    // The figure has no window of its own, so it reports the top-level window of the form it
    // belongs to.
    QWindow* window() const override { return Form()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Form());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return QStringLiteral("回路図");
        case QAccessible::Description:
            return Figure()->Description();
        default:
            return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // The figure counts as shown exactly when the form is; every other state flag stays at its
        // default.
        state.invisible = !Form()->isVisible();
        return state;
    }
    QRect rect() const override {
        const QRect area = Figure()->Area();
        // The area is held in form coordinates, and screen readers want screen coordinates, so
        // only the top-left corner is mapped and the size is kept.
        return {Form()->mapToGlobal(area.topLeft()), area.size()};
    }

  private:
    CircuitFigure* Figure() const { return static_cast<CircuitFigure*>(object()); }
    QWidget* Form() const { return static_cast<QWidget*>(object()->parent()); }
};

// The window: its controls as Qt gives them, with the circuit figure, which
// lies beneath them all, as the first child.
class FormInterface final : public QAccessibleWidget {
  public:
    explicit FormInterface(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    // The count is one more than Qt's when the form has a figure. For example, 54 controls give 55
    // children, with the figure at index 0 and the controls at 1 to 54.
    int childCount() const override { return QAccessibleWidget::childCount() + FigureCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < FigureCount()) {
            // A negative index names no child; index 0 is the figure.
            return index < 0 ? nullptr : Figure();
        }
        return QAccessibleWidget::child(index - FigureCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (FigureCount() > 0 && child == Figure()) {
            return 0;
        }
        const int index = QAccessibleWidget::indexOfChild(child);
        // Qt's "not found" (negative) passes through unchanged; every other index is shifted past
        // the figure.
        return index < 0 ? index : index + FigureCount();
    }
    // A control over the figure is found before the figure beneath it.
    QAccessibleInterface* childAt(int x, int y) const override {
        // The walk runs from the last child to the first, so the controls come before the figure
        // at index 0, and hidden children are skipped.
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* candidate = child(i);
            if (candidate != nullptr && !candidate->state().invisible &&
                candidate->rect().contains(x, y)) {
                return candidate;
            }
        }
        return nullptr;
    }

  private:
    int FigureCount() const { return FigureOf(*widget()) != nullptr ? 1 : 0; }
    QAccessibleInterface* Figure() const {
        return QAccessible::queryAccessibleInterface(FigureOf(*widget()));
    }
};

// Qt asks its own factory first for the classes it knows, so each control
// with an interface of ours has a class name of its own.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    const auto is = [&className](const QMetaObject& meta) {
        return className == QLatin1String(meta.className());
    };
    // The form is matched by its class name alone; the isWidgetType check is what makes the
    // static_cast to QWidget sound.
    if (className == QLatin1String("Form1") && object->isWidgetType()) {
        return new FormInterface(static_cast<QWidget*>(object));
    }
    // An exact class name is compared, so a subclass with a name of its own would not match.
    // Returning null leaves the object to Qt's other factories.
    if (is(CircuitFigure::staticMetaObject)) {
        return new FigureInterface(static_cast<CircuitFigure*>(object));
    }
    if (is(TextBox::staticMetaObject)) {
        return TextBoxInterface(static_cast<TextBox*>(object));
    }
    if (is(AnnouncementLabel::staticMetaObject)) {
        return AnnouncementInterface(static_cast<AnnouncementLabel*>(object));
    }
    if (is(StatusLine::staticMetaObject)) {
        return StatusLineInterface(static_cast<StatusLine*>(object));
    }
    return nullptr;
}

void Notify(QObject& source, QAccessible::Event type) {
    QAccessibleEvent event(&source, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

CircuitFigure::CircuitFigure(QWidget& form, QRect area)
    : QObject(&form), area_(area), description_(QString::fromUtf8(drill::CircuitInWords())) {
    setObjectName(QStringLiteral("CircuitFigure"));
}

void CircuitFigure::Describe(const QString& description) {
    // Setting the same words again sends no event, so screen readers are not told of a change that
    // did not happen.
    if (description == description_) {
        return;
    }
    description_ = description;
    Notify(*this, QAccessible::DescriptionChanged);
}

void InstallFactory() {
    // The static local's initializer runs only once, so calling this again never installs the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

QPoint OffTheWindow(QPoint place) {
    constexpr int kDistance = 4000;
    return place - QPoint(kDistance, kDistance);
}

CircuitFigure& AddCircuitFigure(QWidget& form) {
    // A second call returns the figure already there, so the form never has more than one.
    if (CircuitFigure* figure = FigureOf(form)) {
        return *figure;
    }
    // The form owns the figure through its QObject parent.
    return *new CircuitFigure(form, FigureArea());
}

void DescribePair(QLabel& label, QLineEdit& box) {
    // Qt's accessibility reports a buddy as a label relation between the two controls.
    label.setBuddy(&box);
}

void Name(QWidget& control, const std::string& words) {
    control.setAccessibleName(Words(words));
}

void Alert(QWidget& control) {
    Notify(control, QAccessible::Alert);
}

} // namespace accessibility
