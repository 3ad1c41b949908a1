#include "control_factory.h"

#include <QFontDatabase>
#include <QGuiApplication>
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

// Every control gets its text only once it has its font: a control given a
// text first lays it out at once in the toolkit's default face, and loading
// that face costs start-up a search through the system's fonts.
QWidget* CreateLabel(const ControlSpec& row, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(MakeFont(row.font));
    label->setText(QString::fromStdString(row.text));
    label->setAlignment(AlignmentOf(row.alignment));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    if (row.bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    // A label fills its rectangle with its back colour and never grows to
    // fit its caption.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ColourOf(row.back, QGuiApplication::palette()));
    palette.setColor(QPalette::WindowText, ColourOf(row.fore, QGuiApplication::palette()));
    label->setPalette(palette);
    return label;
}

QWidget* CreateTextBox(const ControlSpec& row, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setFont(MakeFont(row.font));
    // No limit on the length of a text: a pasted page stays whole.
    box->setMaxLength(INT_MAX);
    box->setAlignment(AlignmentOf(row.alignment));
    box->setText(QString::fromStdString(row.text));
    if (!row.enabled) {
        // The given values, the question numbers and the marks are read at a
        // glance: a disabled box keeps the platform's greyed ground but shows
        // its text dark rather than in the faint disabled grey.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledBoxText);
        box->setPalette(palette);
    }
    return box;
}

QWidget* CreateButton(const ControlSpec& row, QWidget* parent) {
    auto* button = new QPushButton(parent);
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
