/*
 * Reduces the yes/no and OK questions to the one virtual `Show`, and turns an `Error` that ends a
 * command into a critical message box.
 */
#include "base/prompter.h"

#include "base/error.h"

namespace telvo {

void Prompter::Tell(const QString& text, const QString& title, Icon sign) {
    Show({text, title, sign});
}

bool Prompter::AskYesNo(const QString& text, const QString& title, Icon sign) {
    // An answer other than Yes counts as a refusal.
    return Show({text, title, sign, Choices::YesNo}) == Answer::Yes;
}

bool Prompter::AskBeforeOverwriting(const QString& text, const QString& title, Icon sign) {
    return Show({text, title, sign, Choices::YesNo, Answer::No}) == Answer::Yes;
}

bool Prompter::AskOkCancel(const QString& text, const QString& title, Icon sign) {
    return Show({text, title, sign, Choices::OkCancel}) == Answer::Ok;
}

bool RunCommand(Prompter& prompter, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const Error& error) {
        // Only `Error` ends here; an exception of another type passes on to the caller.
        prompter.Tell(error.Message(), {}, Icon::Critical);
        return false;
    }
}

}  // namespace telvo
