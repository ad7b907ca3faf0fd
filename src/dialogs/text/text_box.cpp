/*
 * A text editor with an optional limit on its length. SetText() loads a text with the limit lifted
 * and then sets it, and DropExcess() runs after each change to cut out whatever goes beyond it.
 */
#include "dialogs/text/text_box.h"

#include <QTextCursor>

#include "widgets/controls.h"

namespace telvo {

TextBox::TextBox(const QString& name) {
    setObjectName(name);
    setFont(FixedFont(13));
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::black);
    colors.setColor(QPalette::Text, Qt::green);
    setPalette(colors);

    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::DropExcess);
}

void TextBox::SetText(const QString& text, int max_length) {
    // Free space reads as one endless word, and searching that for word boundaries is slow.
    constexpr int kLongestWrappedAtWords = 4000;
    clear();
    setWordWrapMode(text.size() > kLongestWrappedAtWords ? QTextOption::WrapAnywhere
                                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);

    // setPlainText() emits textChanged, and without a limit DropExcess() leaves the loaded text
    // whole, even if it is longer than `max_length`.
    max_length_ = 0;
    setPlainText(text);
    max_length_ = max_length;
}

void TextBox::DropExcess() {
    if (max_length_ == 0) return;
    const int excess = int(toPlainText().size()) - max_length_;
    if (excess <= 0) return;

    // What came in last ends at the cursor.
    QTextCursor cursor = textCursor();
    // With fewer characters before the cursor than must go, the start position would be negative,
    // so the cut is made at the end of the text.
    if (cursor.position() < excess) cursor.movePosition(QTextCursor::End);
    cursor.clearSelection();
    // With a limit of 10, three characters typed up to position 7 make 13, and the cut takes
    // positions 4 to 7.
    cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
    // Joined to the edit that caused it, the cut is undone in one step with that edit.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

}  // namespace telvo
