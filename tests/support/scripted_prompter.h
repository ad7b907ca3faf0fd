#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <QStringList>

#include "base/open_save.h"
#include "base/prompter.h"
#include "support/printers.h"

namespace telvo {

/// Stands in for the user. A question without a scripted answer fails the test, and so does an answer
/// that is never asked for. Notices need no answer; they are only recorded.
class ScriptedPrompter : public Prompter {
public:
    ~ScriptedPrompter() override;

    void WillAnswer(Answer answer) { answers_.push_back(answer); }
    /// Answers as the Enter key does: with the question's default button, or else its first.
    void WillPressEnter() { answers_.push_back(std::nullopt); }
    /// Nothing cancels the input box.
    void WillType(std::optional<QString> text) { texts_.push_back(std::move(text)); }
    /// An empty path cancels the file dialog.
    void WillChoose(QString path) { paths_.push_back(std::move(path)); }

    /// Every message box and input box since the last call, or only their texts.
    std::vector<Prompt> TakePrompts();
    QStringList TakeTexts();
    const OpenSave& LastFileDialog() const { return last_file_dialog_; }

    Answer Show(const Prompt& prompt) override;
    std::optional<QString> AskText(const QString& text, const QString& title,
                                   const QString& proposed) override;
    QString ChooseFile(const OpenSave& dialog, FileAccess access) override;

private:
    std::deque<std::optional<Answer>> answers_;
    std::deque<std::optional<QString>> texts_;
    std::deque<QString> paths_;
    std::vector<Prompt> prompts_;
    OpenSave last_file_dialog_;
};

}  // namespace telvo
