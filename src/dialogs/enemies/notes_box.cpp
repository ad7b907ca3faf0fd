/*
 * Shows and saves the text file that belongs to the chosen entry of a picture list. `LoadNotes`
 * sets the path that `Save` later writes to, which is why the button stays disabled until the
 * first entry is loaded.
 */
#include "dialogs/enemies/notes_box.h"

#include <utility>

#include "base/files.h"
#include "base/text.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

NotesBox::NotesBox(Prompter& user, QString folder, const QString& prefix, const QString& save_caption)
    : user_(user),
      folder_(std::move(folder)),
      text_(Named<QPlainTextEdit>(prefix + "Text1")),
      save_(MakeButton(prefix + "Command1", save_caption)) {
    text_->setTabChangesFocus(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    save_->setEnabled(false);
    connect(save_, &QPushButton::clicked, this, [this] { RunCommand(user_, [this] { Save(); }); });
    setLayout(Column({text_, save_}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void NotesBox::LoadNotes(const QString& entry) {
    path_ = PathIgnoringCase(folder_, entry + ".txt");
    const Bytes notes = FileExists(path_, user_) ? ReadFileIfPresent(path_) : Bytes();
    // An empty file shows the same text as a missing one.
    text_->setPlainText(notes.empty() ? "[NO TEXT FILE FOUND]" : DecodeText(notes));
    save_->setEnabled(true);
}

void NotesBox::Save() {
    if (FileExists(path_) &&
        !user_.AskOkCancel("This will overwrite the existing text file for this item.", "Overwrite entry?")) {
        return;
    }
    // The closing newline is added before the replacement so that it is converted too: "a\nb" is
    // stored as "a\r\nb\r\n".
    WriteFile(path_, ToBytes(text_->toPlainText().append("\n").replace("\n", "\r\n").toUtf8()));
}

}  // namespace telvo
