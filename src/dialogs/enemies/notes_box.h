#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "base/prompter.h"

namespace telvo {

/// The user's own text about a species or a PLM type, which is kept in a file beside its picture.
class NotesBox : public QWidget {
public:
    /// The text box is named `prefix` + "Text1" and the button `prefix` + "Command1".
    NotesBox(Prompter& user, QString folder, const QString& prefix, const QString& save_caption);

    /// Shows the notes on an entry of the picture list. Until then there is nothing to save.
    void LoadNotes(const QString& entry);
    bool IsBeingTypedIn() const { return text_->hasFocus(); }

private:
    void Save();

    Prompter& user_;
    QString folder_;
    QString path_;
    QPlainTextEdit* text_;
    QPushButton* save_;
};

}  // namespace telvo
