#pragma once

#include "control_array.h"
#include "control_table.h"
#include "drawing_surface.h"
#include "session.h"

#include <QWidget>

#include <array>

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
// decides; each handler calls one of its operations and applies what it
// returns to the controls.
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

    void NewQuestion();
    void AskCurrent(const drill::QuestionShown& question);
    void AskVoltage(const drill::QuestionShown& question);
    void AskResistance(const drill::QuestionShown& question);
    void ShowQuestion(const drill::QuestionShown& question);
    void EndProgram(const drill::RunEnd& end);
    void Leave();

    // A control as the table created it.
    template <typename Control> Control* Created(drill::ControlId id) const;

    // A quantity's label and the value box that lies over its blank run,
    // with their places on the window.
    struct QuantityPair {
        QLabel* label = nullptr;
        TextBox* box = nullptr;
        QPoint labelPlace;
        QPoint boxPlace;
    };
    const QuantityPair& PairOf(drill::Quantity quantity) const;
    // Puts a pair at its place, or off the window where no one sees it.
    static void PlacePair(const QuantityPair& pair, bool shown);

    drill::Session session_;
    DrawingSurface surface_;
    bool activated_ = false;
    bool ended_ = false;
    // The run has ended and the window stays for the final words.
    bool lingering_ = false;

    // Every control in the order of the table.
    std::array<QWidget*, drill::control_table::kControlCount> controls_{};
    std::array<QuantityPair, drill::kPairedQuantities.size()> pairs_{};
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
