#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QWidget;

// How screen readers see the drill window, in Japanese: every control has a
// name (and its text as its value), the circuit figure a description of the
// circuit and of the question on screen, and a judgement is announced. The
// words are the session's; this only hands them to Qt's accessibility.
namespace accessibility {

// The circuit figure is painted on the window itself rather than being a
// control of its own; this object stands for it in the window's
// accessibility tree: a graphic over the figure's area, named "回路図".
class CircuitFigure final : public QObject {
    Q_OBJECT

  public:
    CircuitFigure(QWidget& form, QRect area);

    QRect Area() const { return area_; }
    QString Description() const { return description_; }
    // Sets the words and tells screen readers that they changed.
    void Describe(const QString& description);

  private:
    QRect area_;
    QString description_;
};

// Makes the window, the figure, the text boxes and the labels for screen
// readers known to Qt's accessibility, so that the figure is the window's
// first child. Call once the application exists, before the window is
// created.
void InstallFactory();

// Where the window keeps a control that is to be out of sight but not out
// of a screen reader's reach: as far up and left of its place as to lie
// outside the client area however the window is sized. (A control hidden
// once and shown again is passed over by a screen reader's review of the
// window, which the toolkit tells only that it is showing.)
QPoint OffTheWindow(QPoint place);

// Puts the circuit figure under the window, as its first child.
CircuitFigure& AddCircuitFigure(QWidget& form);

// A quantity's label is marked as the label of its value box (which the
// control table names by the quantity and its unit, "Ｒ１（Ω）").
void DescribePair(QLabel& label, QLineEdit& box);

// Names a control with the session's words and tells screen readers.
void Name(QWidget& control, const std::string& words);

// Signals a control to screen readers that take alerts: where a judgement
// has just been shown.
void Alert(QWidget& control);

} // namespace accessibility
