#include "control_factory.h"

#include "caption_label.h"
#include "text_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <climits>

namespace control_factory {

namespace {

using drill::control_table::Alignment;
using drill::control_table::Colour;
using drill::control_table::ControlSpec;
using drill::control_table::Face;
using drill::control_table::Kind;

constexpr QColor kDisabledBoxText(48, 48, 48);

QColor ColourOf(Colour colour, const QPalette& platform) {
    switch (colour) {
    case Colour::ButtonText:
        return platform.color(QPalette::Active, QPalette::ButtonText);
    case Colour::HighlightText:
        return platform.color(QPalette::Active, QPalette::HighlightedText);
    case Colour::DarkBlue:
        return QColor(0, 0, 192);
    case Colour::Yellow:
        return QColor(255, 255, 0);
    case Colour::Default:
        break;
    }
    return {};
}

Qt::Alignment AlignmentOf(Alignment alignment) {
    switch (alignment) {
    case Alignment::TopLeft:
        return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return {};
}

// The first of the faces that is installed, alone; the whole list when none
// is. A font that names a list of faces has the toolkit look up fallback
// faces for each of its sizes and scripts at once, a search through all the
// system's fonts that start-up need not pay when the face is there.
QStringList FirstInstalled(const QStringList& faces) {
    // The installed faces by their own names: asking for one name at a time
    // would also have fontconfig work out every alias of each name.
    static const QStringList installed = QFontDatabase::families();
    for (const QString& face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive)) {
            return {face};
        }
    }
    return faces;
}

// The layout leaves each caption's characters the room they take on the
// platform it was drawn for, where a bold character of the fixed-pitch face
// advances a pixel more than its size. The value boxes of the quantities
// stand on that grid, so the fixed-pitch captions get the pixel as spacing:
// the unit after a box then begins where the box ends.
QFont CaptionFont(const ControlSpec& row) {
    QFont font = MakeFont(row.font);
    if (row.font.face == Face::FixedPitch && row.font.bold) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    }
    return font;
}

// Every control gets its text only once it has its font: a control given a
// text first lays it out at once in the toolkit's default face, and loading
// that face costs start-up a search through the system's fonts.
QWidget* CreateLabel(const ControlSpec& row, QWidget* parent) {
    auto* label = new CaptionLabel(parent);
    label->setFont(CaptionFont(row));
    label->SetCaption(drill::control_table::PartsOf(row.text));
    label->setAlignment(AlignmentOf(row.alignment));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    if (row.bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    // The caption starts at the top-left corner, inside a border if there is
    // one: a framed label would otherwise indent it by half a letter.
    label->setIndent(0);
    label->FitBlanks(row.geometry.width);
    // A label fills its rectangle with its back colour and never grows to
    // fit its caption.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ColourOf(row.back, QGuiApplication::palette()));
    palette.setColor(QPalette::WindowText, ColourOf(row.fore, QGuiApplication::palette()));
    label->setPalette(palette);
    return label;
}

// Text boxes and buttons keep the platform's colours, and with them its
// border, which the style draws from the window colour: handed down the
// form's black, the outlines would vanish into it. The palette is returned
// for the control's other colours to join, so that each control is given its
// palette once.
QPalette WithPlatformColours(const QWidget& control) {
    const QPalette platform = QGuiApplication::palette();
    QPalette palette = control.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Window, platform.brush(group, QPalette::Window));
    }
    return palette;
}

QWidget* CreateTextBox(const ControlSpec& row, QWidget* parent) {
    auto* box = new TextBox(parent);
    QPalette palette = WithPlatformColours(*box);
    if (!row.enabled) {
        // The given values, the question numbers and the marks are read at a
        // glance: a disabled box keeps the platform's greyed ground but shows
        // its text dark rather than in the faint disabled grey.
        palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledBoxText);
    }
    box->setPalette(palette);
    box->setFont(MakeFont(row.font));
    // No limit on the length of a text: a pasted page stays whole.
    box->setMaxLength(INT_MAX);
    box->setAlignment(AlignmentOf(row.alignment));
    box->setText(QString::fromStdString(row.text));
    box->setReadOnly(row.readOnly);
    return box;
}

QWidget* CreateButton(const ControlSpec& row, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setPalette(WithPlatformColours(*button));
    button->setFont(MakeFont(row.font));
    button->setText(QString::fromStdString(row.text));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

QFont MakeFont(const drill::control_table::FontSpec& wanted) {
    QFont font;
    // The faces of Japanese Windows where they are installed, else the IPA
    // gothic faces of the same kind. The fonts are installed or not for the
    // whole run, so they are looked up once.
    static const QStringList proportional =
        FirstInstalled({QString::fromUtf8("ＭＳ Ｐゴシック"), "IPAPGothic"});
    static const QStringList fixedPitch =
        FirstInstalled({QString::fromUtf8("ＭＳ ゴシック"), "IPAGothic"});
    font.setFamilies(wanted.face == Face::Proportional ? proportional : fixedPitch);
    font.setStyleHint(wanted.face == Face::Proportional ? QFont::SansSerif : QFont::Monospace);
    font.setPixelSize(wanted.pixelSize);
    font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
    return font;
}

WindowFontAsDefault::WindowFontAsDefault(const QFont& windowFont) : saved_(QApplication::font()) {
    QApplication::setFont(windowFont);
}

WindowFontAsDefault::~WindowFontAsDefault() {
    QApplication::setFont(saved_);
}

QWidget* CreateControl(const ControlSpec& row, QWidget* parent) {
    QWidget* control = nullptr;
    switch (row.kind) {
    case Kind::Label:
        control = CreateLabel(row, parent);
        break;
    case Kind::TextBox:
        control = CreateTextBox(row, parent);
        break;
    case Kind::Button:
        control = CreateButton(row, parent);
        break;
    }
    control->setObjectName(QString::fromStdString(drill::NameOf(row.id)));
    control->setGeometry(ToQRect(row.geometry));

    control->setEnabled(row.enabled);
    control->setVisible(row.visible);
    if (!row.spokenName.empty()) {
        control->setAccessibleName(QString::fromStdString(row.spokenName));
    }
    return control;
}

} // namespace control_factory
