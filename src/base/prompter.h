#pragma once

#include <functional>
#include <optional>

#include <QString>

namespace telvo {

struct OpenSave;

enum class Icon { None, Information, Question, Warning, Critical };
enum class Choices { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

/// One message box.
struct Prompt {
    QString Text;
    QString Title;  ///< Empty for the program's name.
    Icon Sign = Icon::None;
    Choices Buttons = Choices::Ok;
    std::optional<Answer> Default;  ///< The first button unless set.
    bool RightToLeft = false;
};

enum class FileAccess { Open, Save };

/// The one way to tell or ask the user something. The program shows boxes; tests answer from a script.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual Answer Show(const Prompt& prompt) = 0;

    /// A one-line input box; nothing when it is cancelled.
    virtual std::optional<QString> AskText(const QString& text, const QString& title,
                                           const QString& proposed) = 0;

    /// The file dialog behind `OpenSave`; empty when it is cancelled.
    virtual QString ChooseFile(const OpenSave& dialog, FileAccess access) = 0;

    void Tell(const QString& text, const QString& title = {}, Icon sign = Icon::None);
    /// True for Yes.
    bool AskYesNo(const QString& text, const QString& title = {}, Icon sign = Icon::None);
    /// True for Yes, to a question whose Yes writes past a known end or over data that the user did not
    /// choose. No is the default, so that a reflexive Enter writes nothing.
    bool AskBeforeOverwriting(const QString& text, const QString& title = {}, Icon sign = Icon::None);
    /// True for OK.
    bool AskOkCancel(const QString& text, const QString& title = {}, Icon sign = Icon::None);
};

/// The edge of a command: runs it, and shows the `Error` that stops it. False when one did.
bool RunCommand(Prompter& prompter, const std::function<void()>& command);

}  // namespace telvo
