/*
 * Binds the text editor's menu item to the window it opens.
 */
#include "dialogs/text/text_form.h"
#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectTextCommands(Telvo& window) {
    window.BindWindow<TextForm>("mnuTextEditor");
}

}  // namespace telvo
