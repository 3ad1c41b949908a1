#pragma once

#include "control_array.h"
#include "control_table.h"
#include "drawing_surface.h"
#include "session.h"

#include <QWidget>

#include <array>
#include <optional>

class AnnouncementLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusLine;
class TextBox;

namespace accessibility {
class CircuitFigure;
}

// The drill's one window: the controls as laid out, the handlers bound to
// them, and the circuit figure on its drawing surface. The drill session
// decides and sequences the run; each handler calls one of its operations
// and applies the screen change it returns.
class Form1 : public QWidget {
    Q_OBJECT

  public:
    Form1(drill::RandomSource& random, const drill::Clock& clock, QWidget* parent = nullptr);

    // Handlers, named after their control and event.
    void Form_Load();
    void Form_Activate();
    void Command1_Click();
    void Command2_Click(int Index);
    void Command3_Click();
    void Command5_Click();

    const drill::DrillState& State() const { return session_.State(); }
    // True from the first question until the run ends.
    bool QuestionOnScreen() const { return session_.QuestionOnScreen(); }
    const DrawingSurface& Surface() const { return surface_; }

    // While a screen reader listens, the window stays this long after the
    // end of the run is announced, so that the final score is heard whole:
    // a window that goes cuts the screen reader off mid-sentence.
    static constexpr int kFinalWordsMilliseconds = 3000;

  signals:
    // The program is to end now: the exit button, the window closed, or the
    // next button on the tenth question (after the final words, while a
    // screen reader listens).
    void programEnded();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void DescribeForScreenReaders();
    void BindHandlers();
    void SetTabOrder();
    void CentreOnScreen();

    // The one applier of what the session returns.
    void Apply(const drill::ScreenChange& change);
    void ApplyControl(const drill::ControlChange& change);
    void ShowOrHide(drill::ControlId id, QWidget& control, bool shown);

    void NewQuestion(const drill::QuestionShown& question);
    void AskCurrent(const drill::QuestionShown& question);
    void AskVoltage(const drill::QuestionShown& question);
    void AskResistance(const drill::QuestionShown& question);
    void ShowLayout(const drill::QuestionShown& question);
    void EndProgram();
    void Leave();

    // A control as the table created it, or null for a control the table
    // does not hold.
    template <typename Control> Control* Created(drill::ControlId id) const;

    drill::Session session_;
    DrawingSurface surface_;
    bool activated_ = false;
    // The run has ended and the window stays for the final words.
    bool lingering_ = false;

    // Every control in the order of the table.
    std::array<QWidget*, drill::control_table::kControlCount> controls_{};
    // The places of the quantities' labels and boxes, which are moved off
    // the window rather than hidden (see ShowOrHide).
    std::array<std::optional<QPoint>, drill::control_table::kControlCount> pairPlaces_{};
    accessibility::CircuitFigure* figure_ = nullptr;
    AnnouncementLabel* announcement_ = nullptr;
    StatusLine* statusLine_ = nullptr;

    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text12 = nullptr;
    ControlArray<QLineEdit, 1, 10> Text1;
    ControlArray<QLineEdit, 1, 10> Text2;
    QPushButton* Command1 = nullptr;
    ControlArray<QPushButton, 0, 11> Command2;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
};
