/*
 * Binds the choice of an emulator, and covers the main window only after a test run has started.
 */
#include "shell/commands/commands.h"
#include "shell/emulator.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectTestRunCommands(Telvo& window) {
    window.Bind("mnuEmulator", [&] { ChooseEmulator(window.Doc()); });
    window.On(&window.Editor(), &LevelEditor::TestRunRequested, [&](int block) {
        if (TestRoom(window.Doc(), block)) window.CoverTELVO();
    });
}

}  // namespace telvo
