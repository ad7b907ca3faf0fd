/*
 * Hands the main window to the function of each command group in turn, so that one call binds the
 * menu items and the level editor's requests.
 */
#include "shell/commands/commands.h"

namespace telvo {

void ConnectCommands(Telvo& window) {
    ConnectFileCommands(window);
    ConnectLanguageCommands(window);
    ConnectViewCommands(window);
    ConnectEditingCommands(window);
    ConnectHelpCommands(window);
    ConnectMapCommands(window);
    ConnectTestRunCommands(window);

    ConnectRoomCommands(window);
    ConnectEnemyCommands(window);
    ConnectGraphicsCommands(window);
    ConnectSamusCommands(window);
    ConnectTextCommands(window);
    ConnectToolCommands(window);
}

}  // namespace telvo
