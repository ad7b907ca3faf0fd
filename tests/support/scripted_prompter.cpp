/*
 * Answers the program's questions from three queues that a test fills beforehand, one each for
 * message boxes, input boxes and file dialogs. Message and input boxes are also recorded for the
 * test to take; of the file dialogs, just the last is kept.
 */
#include "support/scripted_prompter.h"

#include <utility>

#include <gtest/gtest.h>

namespace telvo {
namespace {

template <typename T>
T Next(std::deque<T>& script, const QString& question, T refusal) {
    // The failure does not end the test, so the caller still needs a reply. It gets the refusal,
    // with which the program is likeliest to stop.
    if (script.empty()) {
        ADD_FAILURE() << "Unexpected question: " << question.toStdString();
        return refusal;
    }
    T next = std::move(script.front());
    script.pop_front();
    return next;
}

}  // namespace

ScriptedPrompter::~ScriptedPrompter() {
    EXPECT_TRUE(answers_.empty() && texts_.empty() && paths_.empty())
        << "A scripted answer was not asked for.";
}

std::vector<Prompt> ScriptedPrompter::TakePrompts() {
    return std::exchange(prompts_, {});
}

QStringList ScriptedPrompter::TakeTexts() {
    QStringList texts;
    for (const Prompt& prompt : TakePrompts()) texts << prompt.Text;
    return texts;
}

Answer ScriptedPrompter::Show(const Prompt& prompt) {
    prompts_.push_back(prompt);
    if (prompt.Buttons == Choices::Ok) return Answer::Ok;
    // This is an optional like the queue's entries, so that T comes out the same for both. It
    // holds a value, and so is not mistaken for the empty entry that stands for Enter.
    const std::optional<Answer> refusal = prompt.Buttons == Choices::YesNo ? Answer::No : Answer::Cancel;
    const bool first_is_ok = prompt.Buttons == Choices::OkCancel;
    return Next(answers_, prompt.Text, refusal)
        .value_or(prompt.Default.value_or(first_is_ok ? Answer::Ok : Answer::Yes));
}

std::optional<QString> ScriptedPrompter::AskText(const QString& text, const QString& title, const QString&) {
    prompts_.push_back({text, title});
    // The empty refusal is a cancelled input box.
    return Next(texts_, text, {});
}

QString ScriptedPrompter::ChooseFile(const OpenSave& dialog, FileAccess) {
    last_file_dialog_ = dialog;
    return Next(paths_, dialog.Filter, {});
}

}  // namespace telvo
