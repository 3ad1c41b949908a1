/*
 * Builds the drill's window from the control table and turns each user action into a call on the
 * drill session, whose returned screen change only Apply carries out. The constructor's steps run
 * in a fixed order: controls are created first, because every later step finds them through
 * Created, and the session's load change is applied before the window is centred. The first show
 * queues activation once. The end of the run hides the window and emits programEnded, at once or,
 * while a screen reader is active, after a timed pause. Each new question clears and redraws the
 * circuit figure, which paintEvent paints from the surface.
 */
#include "form1.h"

#include "accessibility.h"
#include "control_factory.h"
#include "drill_text.h"
#include "figure_drawing.h"
#include "identity.h"
#include "quantity.h"
#include "screen_fit.h"
#include "spoken_labels.h"
#include "text_box.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

using drill::ControlId;
using drill::ControlName;

QString Text(const std::string& text) {
    return FromDrill(text);
}

} // namespace

Form1::Form1(drill::RandomSource& random, const drill::Clock& clock, QWidget* parent)
    : QWidget(parent), session_(random, clock) {
    // Installed before any control or spoken label is created, so the factory is already in place
    // when they are made.
    accessibility::InstallFactory();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(drill::identity::kTitle));
    setFont(control_factory::MakeFont(drill::control_table::kWindowFont));
    QPalette palette = this->palette();
    // The window's background takes the application's active button-text colour, not its window
    // colour.
    palette.setColor(QPalette::Window,
                     QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(control_factory::kClientSize);

    // CreateControls must come first: every later step looks controls up through Created, which
    // gives null until the array is filled.
    CreateControls();
    DescribeForScreenReaders();
    BindHandlers();
    SetTabOrder();
    Form_Load();
    CentreOnScreen();
}

template <typename Control> Control* Form1::Created(ControlId id) const {
    const std::size_t row = drill::control_table::RowOf(id);
    // The cast is unchecked, so a caller must ask for the type the table actually created for that
    // row.
    return row < controls_.size() ? static_cast<Control*>(controls_[row]) : nullptr;
}

void Form1::CreateControls() {
    const control_factory::WindowFontAsDefault windowFont(font());
    const auto& rows = drill::control_table::Controls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // at() throws if the table holds more rows than kControlCount.
        controls_.at(row) = control_factory::CreateControl(rows[row], this);
    }
    Label8 = Created<QLabel>({ControlName::Label8});
    Label9 = Created<QLabel>({ControlName::Label9});
    Label10 = Created<QLabel>({ControlName::Label10});
    Text7 = Created<QLineEdit>({ControlName::Text7});
    Text12 = Created<QLineEdit>({ControlName::Text12});
    // Text1 and Text2 share the bounds 1 to 10, so one loop fills both arrays.
    for (int i = Text1.first; i <= Text1.last; ++i) {
        Text1.Set(i, Created<QLineEdit>({ControlName::Text1, i}));
        Text2.Set(i, Created<QLineEdit>({ControlName::Text2, i}));
    }
    Command1 = Created<QPushButton>({ControlName::Command1});
    for (int index = Command2.first; index <= Command2.last; ++index) {
        Command2.Set(index, Created<QPushButton>({ControlName::Command2, index}));
    }
    Command3 = Created<QPushButton>({ControlName::Command3});
    Command5 = Created<QPushButton>({ControlName::Command5});
    // Only the paired quantities' labels and boxes get a remembered place; every other row stays
    // empty, and ShowOrHide hides those controls instead of moving them.
    for (const drill::Quantity quantity : drill::kPairedQuantities) {
        const drill::QuantityPair& pair = *drill::FactsOf(quantity).pair;
        for (const ControlId id : {ControlId{pair.label}, ControlId{pair.box}}) {
            // Dereferences without a check, so the table must hold every pair's label and box.
            pairPlaces_.at(drill::control_table::RowOf(id)) = Created<QWidget>(id)->pos();
        }
    }
}

void Form1::DescribeForScreenReaders() {
    figure_ = &accessibility::AddCircuitFigure(*this);
    announcement_ = new AnnouncementLabel(this);
    statusLine_ = new StatusLine(this);
    for (const drill::Quantity quantity : drill::kPairedQuantities) {
        const drill::QuantityPair& pair = *drill::FactsOf(quantity).pair;
        accessibility::DescribePair(*Created<QLabel>({pair.label}),
                                    *Created<QLineEdit>({pair.box}));
    }
    // The label's mnemonic moves focus to Text12.
    Label8->setBuddy(Text12);
}

void Form1::BindHandlers() {
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    for (int index = Command2.first; index <= Command2.last; ++index) {
        // The index is captured by value, so each button passes its own index (0 to 11) to the one
        // handler.
        connect(Command2(index), &QPushButton::clicked, this,
                [this, index] { Command2_Click(index); });
    }
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    for (const drill::control_table::ControlSpec& row : drill::control_table::Controls()) {
        // Return in such a box clicks the named button, running the same handler a click would.
        if (row.enterPresses) {
            QPushButton* button = Created<QPushButton>(*row.enterPresses);
            connect(Created<QLineEdit>(row.id), &QLineEdit::returnPressed, button,
                    &QPushButton::click);
        }
    }
}

void Form1::SetTabOrder() {
    const std::vector<ControlId>& order = drill::control_table::TabOrder();
    // Chains each control to the next in the table's order; an order of fewer than two controls
    // sets nothing.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(Created<QWidget>(order[i - 1]), Created<QWidget>(order[i]));
    }
}

void Form1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window keeps its default position.
    if (screen == nullptr) {
        return;
    }
    // The client area is placed; move() would place the frame's corner there
    // and push the client area off centre by the border and title bar.
    setGeometry(screen_fit::ClientPlace(control_factory::kClientSize, *screen));
}

void Form1::Form_Load() {
    Apply(session_.Load());
}

void Form1::Form_Activate() {
    Apply(session_.Activate());
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first question is made once, right after the window is first shown,
    // whether or not a window manager ever activates the window.
    if (!activated_) {
        activated_ = true;
        // Queued, so the activation runs from the event loop after this show event has finished;
        // the flag set first keeps a later show from repeating it.
        QMetaObject::invokeMethod(this, &Form1::Form_Activate, Qt::QueuedConnection);
    }
}

void Form1::Command1_Click() {
    Apply(session_.Exit());
}

void Form1::Command2_Click(int Index) {
    // The entry's current text goes with the key's index; the session returns the whole resulting
    // change.
    Apply(session_.PressKey(Text7->text().toStdString(), Index));
}

void Form1::Command3_Click() {
    Apply(session_.Enter(Text7->text().toStdString()));
}

void Form1::Command5_Click() {
    Apply(session_.Next());
}

void Form1::Apply(const drill::ScreenChange& change) {
    for (const drill::ControlChange& control : change.controls) {
        ApplyControl(control);
    }
    // The question comes after the control changes because its layout can re-place or re-show the
    // same controls, and focus comes later still so it lands on a control already in place.
    if (change.question) {
        NewQuestion(*change.question);
    }
    if (change.status) {
        statusLine_->setText(Text(*change.status));
    }
    if (change.alert) {
        if (QWidget* alerted = Created<QWidget>(*change.alert)) {
            accessibility::Alert(*alerted);
        }
    }
    if (change.focus) {
        if (QWidget* focused = Created<QWidget>(*change.focus)) {
            focused->setFocus();
        }
    }
    if (change.announcement) {
        announcement_->Announce(Text(*change.announcement));
    }
    // Ending comes last, after the final announcement has been handed to the screen reader.
    if (change.end) {
        EndProgram();
    }
}

void Form1::ApplyControl(const drill::ControlChange& change) {
    QWidget* control = Created<QWidget>(change.control);
    if (control == nullptr) {
        return;
    }
    if (change.text) {
        if (auto* box = qobject_cast<TextBox*>(control)) {
            // A box the pupil cannot edit shows a long text from its start;
            // the entry box keeps the caret at the end, where typing goes on.
            box->isEnabled() ? box->setText(Text(*change.text)) : box->ShowText(Text(*change.text));
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(Text(*change.text));
        }
    }
    if (change.shown) {
        ShowOrHide(change.control, *control, *change.shown);
    }
    if (change.place) {
        control->move(control_factory::ToQPoint(*change.place));
    }
    if (change.spokenName) {
        accessibility::Name(*control, *change.spokenName);
    }
}

// A quantity's label or box that a question does not show is moved off the
// window rather than hidden, so that a screen reader reviewing the window
// finds it again when a later question brings it back.
void Form1::ShowOrHide(ControlId id, QWidget& control, bool shown) {
    if (const std::optional<QPoint>& place = pairPlaces_.at(drill::control_table::RowOf(id))) {
        // The off-window place is derived from the remembered one, so showing again restores the
        // exact layout position.
        control.move(shown ? *place : accessibility::OffTheWindow(*place));
        return;
    }
    control.setVisible(shown);
}

void Form1::NewQuestion(const drill::QuestionShown& question) {
    // Every question starts from a cleared surface and redraws the whole figure; update() only
    // schedules the repaint.
    surface_.Cls();
    figure_drawing::Draw(surface_);
    update();
    switch (question.kind) {
    case drill::AskedKind::Current:
        AskCurrent(question);
        break;
    case drill::AskedKind::Voltage:
        AskVoltage(question);
        break;
    case drill::AskedKind::Resistance:
        AskResistance(question);
        break;
    }
    // The figure's spoken description follows the layout of the new question.
    figure_->Describe(Text(question.figureDescription));
}

// The three kinds differ only in their rows of the layout table.
void Form1::AskCurrent(const drill::QuestionShown& question) {
    ShowLayout(question);
}
void Form1::AskVoltage(const drill::QuestionShown& question) {
    ShowLayout(question);
}
void Form1::AskResistance(const drill::QuestionShown& question) {
    ShowLayout(question);
}

void Form1::ShowLayout(const drill::QuestionShown& question) {
    for (const drill::ControlChange& control : question.layout) {
        ApplyControl(control);
    }
}

void Form1::EndProgram() {
    if (QAccessible::isActive()) {
        lingering_ = true;
        QTimer::singleShot(kFinalWordsMilliseconds, Qt::PreciseTimer, this, &Form1::Leave);
        return;
    }
    // With no screen reader active there is nothing to wait for, so the window goes at once.
    Leave();
}

void Form1::Leave() {
    // Cleared before hiding so a close arriving afterwards is no longer refused.
    lingering_ = false;
    hide();
    emit programEnded();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!session_.Ended()) {
        // Closing mid-run takes the exit button's path, which can itself start the lingering pause
        // through EndProgram.
        Apply(session_.Exit());
    }
    // Closed while the final words are said, the window goes when they end.
    if (lingering_) {
        // Ignoring the close keeps the window open; the timer's Leave hides it once the final
        // words are done.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Form1::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    surface_.Paint(painter);
}
