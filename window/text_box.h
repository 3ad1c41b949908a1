#pragma once

#include <QLineEdit>

class QAccessibleInterface;

// A text box of the window: a single-line edit under a class name of its
// own, so that the window's accessibility factory, not the toolkit's, gives
// it to screen readers (see TextBoxInterface).
class TextBox final : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // Sets the text and shows it from its start: a long text shows its
    // beginning rather than its tail.
    void ShowText(const QString& text);
};

namespace accessibility {

// A text box as screen readers read it: its name, its text as value and as
// text, one run of attributes over the whole text, and the rectangles where
// its characters are drawn. (The toolkit's own interface reports an empty
// run of attributes, over which a screen reader loses the text's last
// character, and no place for the characters, so that reviewing the window
// by its layout finds no text in the box.)
QAccessibleInterface* TextBoxInterface(TextBox* box);

} // namespace accessibility
