/*
 * Sets a text box's text, and exposes the box to screen readers through one accessible object that
 * serves as widget, text and editable-text interface at once. The object keeps no state of its
 * own: each query reads the box afresh through Box(). Setting the value, inserting, deleting and
 * replacing all go through replaceText, so a read-only or disabled box refuses every edit.
 * Character rectangles are derived from the box's cursor rectangle and font widths, and
 * offsetAtPoint tests points against those rectangles.
 */
#include "text_box.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

void TextBox::ShowText(const QString& text) {
    setText(text);
    // Placed after setText, which leaves the cursor at the end of the text.
    setCursorPosition(0);
}

namespace accessibility {

namespace {

class TextBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
  public:
    // The role stays EditableText even for a read-only box; state() tells the two apart.
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Box()->text();
        }
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            // Setting the value replaces the whole text, so it is refused wherever replaceText
            // refuses an edit.
            replaceText(0, characterCount(), text);
            return;
        }
        QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // readOnly and editable are always opposite, and both are read from the box at each call.
        state.readOnly = Box()->isReadOnly();
        state.editable = !Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        switch (t) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(t);
        }
    }

    // Selection: a line edit has at most one.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // Any index but 0, or no selected text, leaves both offsets at 0.
        if (selectionIndex == 0 && Box()->hasSelectedText()) {
            *startOffset = Box()->selectionStart();
            *endOffset = Box()->selectionEnd();
        }
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            Box()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            // The end offset becomes a length: offsets 2 and 5 select three characters starting at
            // 2.
            Box()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        // mid takes a length: offsets 1 and 4 of "abcdef" give "bcd".
        return Box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }

    // Where a character is drawn, on the screen: measured from the cursor,
    // whose place the box knows with its alignment and scrolling.
    QRect characterRect(int offset) const override {
        const QString text = Box()->text();
        // An offset outside the text gives an empty rectangle, which contains no point.
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(Box()->font());
        const QRect cursor = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Shifts from the cursor by the width between the cursor and the offset: cursor x 50 at
        // position 3, first five characters 40 wide, first three 24, gives x = 50 + 40 - 24 = 66.
        const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(Box()->cursorPosition()));
        const QRect character(x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)),
                              cursor.height());
        // The rectangle is built in the box's coordinates and moved to the screen's.
        return {Box()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The point is in screen coordinates, so it is mapped into the box before asking for the
        // nearest boundary.
        const int between = Box()->cursorPositionAt(Box()->mapFromGlobal(point));
        // The boundary nearest the point may lie after the character under it.
        if (between > 0 && characterRect(between - 1).contains(point)) {
            return between - 1;
        }
        // Gives -1 when neither character beside the boundary holds the point, as past the end of
        // the text.
        return characterRect(between).contains(point) ? between : -1;
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        // Only the start is used: the cursor is moved there so the box brings it into view.
        Box()->setCursorPosition(startIndex);
    }

    // The whole text is one run in the box's one font.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        // An offset equal to the count is still inside the run, so the end of the text is covered.
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        const QFont font = Box()->font();
        // The weight is only ever 700 or 400, taken from whether the font is bold.
        return QStringLiteral("font-family:\"%1\";font-weight:%2;")
            .arg(font.family())
            .arg(font.bold() ? 700 : 400);
    }

    // Editing as typing would: only a box the pupil can type into.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Box()->isReadOnly() || !Box()->isEnabled()) {
            return;
        }
        QString edited = Box()->text();
        // The end offset becomes a length: replacing offsets 1 to 3 of "abc" with "X" gives "aX".
        edited.replace(startOffset, endOffset - startOffset, text);
        Box()->setText(edited);
    }

  private:
    TextBox* Box() const { return static_cast<TextBox*>(widget()); }
};

} // namespace

QAccessibleInterface* TextBoxInterface(TextBox* box) {
    return new TextBoxAccessible(box);
}

} // namespace accessibility
