#include "form1.h"

#include "accessibility.h"
#include "control_factory.h"
#include "figure_drawing.h"
#include "identity.h"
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
    return QString::fromStdString(text);
}

} // namespace

Form1::Form1(drill::RandomSource& random, const drill::Clock& clock, QWidget* parent)
    : QWidget(parent), session_(random, clock) {
    accessibility::InstallFactory();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(drill::identity::kTitle));
    setFont(control_factory::MakeFont(drill::control_table::kWindowFont));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(control_factory::kClientSize);

    CreateControls();
    DescribeForScreenReaders();
    BindHandlers();
    SetTabOrder();
    Form_Load();
    CentreOnScreen();
    Created<QWidget>(drill::control_table::TabOrder().front())->setFocus();
}

template <typename Control> Control* Form1::Created(ControlId id) const {
    return static_cast<Control*>(controls_.at(drill::control_table::RowOf(id)));
}

void Form1::CreateControls() {
    const control_factory::WindowFontAsDefault windowFont(font());
    const auto& rows = drill::control_table::Controls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        controls_.at(row) = control_factory::CreateControl(rows[row], this);
    }
    Label8 = Created<QLabel>({ControlName::Label8});
    Label9 = Created<QLabel>({ControlName::Label9});
    Label10 = Created<QLabel>({ControlName::Label10});
    Text7 = Created<QLineEdit>({ControlName::Text7});
    Text12 = Created<QLineEdit>({ControlName::Text12});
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
    for (const drill::Quantity quantity : drill::kPairedQuantities) {
        const drill::QuantityPair& pair = *drill::FactsOf(quantity).pair;
        QLabel* label = Created<QLabel>({pair.label});
        TextBox* box = Created<TextBox>({pair.box});
        pairs_.at(drill::PairIndex(quantity)) = {label, box, label->pos(), box->pos()};
    }
}

void Form1::DescribeForScreenReaders() {
    figure_ = &accessibility::AddCircuitFigure(*this);
    announcement_ = new AnnouncementLabel(this);
    statusLine_ = new StatusLine(this);
    for (const drill::Quantity quantity : drill::kPairedQuantities) {
        accessibility::DescribePair(*PairOf(quantity).label, *PairOf(quantity).box, quantity);
    }
    Label8->setBuddy(Text12);
}

void Form1::BindHandlers() {
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    for (int index = Command2.first; index <= Command2.last; ++index) {
        connect(Command2(index), &QPushButton::clicked, this,
                [this, index] { Command2_Click(index); });
    }
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
}

void Form1::SetTabOrder() {
    const std::vector<ControlId>& order = drill::control_table::TabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(Created<QWidget>(order[i - 1]), Created<QWidget>(order[i]));
    }
}

void Form1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // The client area is placed; move() would place the frame's corner there
    // and push the client area off centre by the border and title bar.
    setGeometry(screen_fit::ClientPlace(control_factory::kClientSize, *screen));
}

void Form1::Form_Load() {
    const drill::RunStart start = session_.Load();
    for (int i = Text1.first; i <= Text1.last; ++i) {
        const auto cell = static_cast<std::size_t>(i - 1);
        Text1(i)->move(control_factory::ToQPoint(drill::control_table::ProgressCellPlace(i)));
        Text1(i)->setText(Text(start.progressCells[cell]));
        accessibility::Name(*Text1(i), start.progressCellNames[cell]);
        Text2(i)->move(control_factory::ToQPoint(drill::control_table::MarkCellPlace(i)));
        accessibility::Name(*Text2(i), start.markCellNames[cell]);
    }
    Text12->setText(Text(start.scoreText));
    statusLine_->setText(Text(start.status));
}

void Form1::Form_Activate() {
    NewQuestion();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first question is made once, right after the window is first shown,
    // whether or not a window manager ever activates the window.
    if (!activated_) {
        activated_ = true;
        QMetaObject::invokeMethod(this, &Form1::Form_Activate, Qt::QueuedConnection);
    }
}

void Form1::NewQuestion() {
    figure_drawing::Draw(surface_);
    update();
    const drill::QuestionShown question = session_.NewQuestion();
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
    figure_->Describe(Text(question.figureDescription));
    statusLine_->setText(Text(question.status));
    announcement_->Announce(Text(question.announcement));
}

// The three kinds differ only in their rows of the layout table.
void Form1::AskCurrent(const drill::QuestionShown& question) {
    ShowQuestion(question);
}
void Form1::AskVoltage(const drill::QuestionShown& question) {
    ShowQuestion(question);
}
void Form1::AskResistance(const drill::QuestionShown& question) {
    ShowQuestion(question);
}

void Form1::ShowQuestion(const drill::QuestionShown& question) {
    Label10->setText(Text(question.layout.title));
    for (const drill::Quantity quantity : drill::kPairedQuantities) {
        const drill::PairView& pair = question.layout.pairs[drill::PairIndex(quantity)];
        PlacePair(PairOf(quantity), pair.visible);
        if (pair.text) {
            PairOf(quantity).box->ShowText(Text(*pair.text));
        }
    }
}

// A pair that a question does not show is moved off the window rather than
// hidden, so that a screen reader reviewing the window finds it again when a
// later question brings it back.
void Form1::PlacePair(const QuantityPair& pair, bool shown) {
    pair.label->move(shown ? pair.labelPlace : accessibility::OffTheWindow(pair.labelPlace));
    pair.box->move(shown ? pair.boxPlace : accessibility::OffTheWindow(pair.boxPlace));
}

void Form1::Command1_Click() {
    EndProgram(session_.Exit());
}

void Form1::Command2_Click(int Index) {
    Text7->setText(Text(session_.PressKey(Text7->text().toStdString(), Index)));
}

void Form1::Command3_Click() {
    const drill::JudgementShown judgement = session_.Enter(Text7->text().toStdString());
    if (!judgement.judged) {
        return;
    }
    if (judgement.entryBox) {
        PairOf(*judgement.entryBox).box->ShowText(Text(judgement.entry));
    }
    QLineEdit* markCell = Text2(judgement.markCell);
    if (markCell != nullptr) {
        markCell->setText(Text(judgement.mark));
        accessibility::Name(*markCell, judgement.markCellName);
    }
    if (judgement.scoreText) {
        Text12->setText(Text(*judgement.scoreText));
    }
    if (judgement.message) {
        Label9->setText(Text(*judgement.message));
        Label9->show();
    }
    Text7->clear();
    statusLine_->setText(Text(judgement.status));
    if (markCell != nullptr) {
        accessibility::AnnounceJudgement(*markCell, *Label9, judgement);
    }
    announcement_->Announce(Text(judgement.announcement));
}

void Form1::Command5_Click() {
    const drill::NextStep step = session_.Next();
    PairOf(step.emptiedBox).box->clear();
    Text7->clear();
    Label9->hide();
    if (step.end) {
        EndProgram(*step.end);
        return;
    }
    surface_.Cls();
    update();
    NewQuestion();
}

void Form1::EndProgram(const drill::RunEnd& end) {
    if (ended_) {
        return;
    }
    ended_ = true;
    announcement_->Announce(Text(end.announcement));
    if (QAccessible::isActive()) {
        lingering_ = true;
        QTimer::singleShot(kFinalWordsMilliseconds, Qt::PreciseTimer, this, &Form1::Leave);
        return;
    }
    Leave();
}

void Form1::Leave() {
    lingering_ = false;
    hide();
    emit programEnded();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!ended_) {
        EndProgram(session_.Exit());
    }
    // Closed while the final words are said, the window goes when they end.
    if (lingering_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Form1::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    surface_.Paint(painter);
}

const Form1::QuantityPair& Form1::PairOf(drill::Quantity quantity) const {
    return pairs_.at(drill::PairIndex(quantity));
}
