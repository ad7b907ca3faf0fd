/*
 * Answers the About and Contact items with messages through the document's prompter.
 */
#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectHelpCommands(Telvo& window) {
    Prompter& user = window.Doc().User();
    window.Bind("mnuAbout", [&] {
        // The stamp pads the major version for the settings file: 01.00 is version 1.00.
        const QString stamp = kVersionStamp;
        // Only the part before the first dot goes through a number, which drops its leading zero.
        // The rest stays text and keeps its zeros, so 02.10 becomes 2.10.
        const QString version =
            QString::number(stamp.section('.', 0, 0).toInt()) + '.' + stamp.section('.', 1);
        user.Tell("TELVO version " + version + "\n\nA level editor for Super Metroid.", "About TELVO",
                  Icon::Information);
    });
    window.Bind("mnuContact", [&] {
        user.Tell("Please send questions and reports of faults to the maintainers of the TELVO project.",
                  "Contact", Icon::Information);
    });
}

}  // namespace telvo
