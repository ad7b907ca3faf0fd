/*
 * Binds three menu items to the windows for Samus, her poses and the game's behavior.
 */
#include "dialogs/samus/game_behavior1.h"
#include "dialogs/samus/poses1.h"
#include "dialogs/samus/samus_form.h"
#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectSamusCommands(Telvo& window) {
    window.BindWindow<SamusForm>("mnuBeautySalon");
    window.BindWindow<GameBehavior1>("mnuGameBehavior");
    window.BindWindow<Poses1>("mnuSamusPoses");
}

}  // namespace telvo
