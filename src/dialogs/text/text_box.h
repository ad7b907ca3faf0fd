#pragma once

#include <QPlainTextEdit>

namespace telvo {

/// The box in which an in-game text is edited: several lines, green on black.
class TextBox : public QPlainTextEdit {
public:
    explicit TextBox(const QString& name);

    /// Shows a text. What is then typed or pasted beyond `max_length` characters is dropped; 0 sets no limit.
    void SetText(const QString& text, int max_length);

private:
    void DropExcess();

    int max_length_ = 0;
};

}  // namespace telvo
