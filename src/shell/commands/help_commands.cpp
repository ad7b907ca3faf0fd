#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectHelpCommands(Telvo& window) {
    Prompter& user = window.Doc().User();
    window.Bind("mnuAbout", [&] {
        user.Tell(QString("TELVO %1\n\nA level editor for Super Metroid.").arg(kVersionStamp), "About TELVO",
                  Icon::Information);
    });
    window.Bind("mnuContact", [&] {
        user.Tell("Please send questions and reports of faults to the maintainers of the TELVO project.",
                  "Contact", Icon::Information);
    });
}

}  // namespace telvo
