#pragma once

#include "base/prompter.h"

namespace telvo {

/// Asks the user through message boxes and dialogs over the active window.
class MessageBoxPrompter : public Prompter {
public:
    Answer Show(const Prompt& prompt) override;
    std::optional<QString> AskText(const QString& text, const QString& title,
                                   const QString& proposed) override;
    QString ChooseFile(const OpenSave& dialog, FileAccess access) override;
};

}  // namespace telvo
