/*
 * Opens the windows for enemies and PLMs when the level editor asks for them.
 */
#include "dialogs/enemies/plm_form.h"
#include "dialogs/enemies/species_form.h"
#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectEnemyCommands(Telvo& window) {
    window.On(&window.Editor(), &LevelEditor::SpeciesEditorRequested,
              [&window](int enemy) { window.Open<SpeciesForm>(enemy); });
    window.On(&window.Editor(), &LevelEditor::PLMPopUpRequested, [&window](int plm, QRect first_block) {
        // Made with new because show() returns at once, and a local form would be gone when this
        // handler ends.
        auto* pop_up = new PLMForm(window.Doc(), plm, first_block, &window);
        pop_up->show();
        pop_up->activateWindow();
    });
}

}  // namespace telvo
