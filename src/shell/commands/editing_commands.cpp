/*
 * Binds the menu items for editing a level and answers the level editor's requests to save the
 * room or open the most recent one. Layer 2 is added and removed through Document::EditRoom, and
 * the other edits are left to the level editor.
 */
#include "editing/hot_keys_form1.h"
#include "shell/commands/commands.h"
#include "shell/navigation.h"
#include "shell/telvo.h"

namespace telvo {
namespace {

void RemoveLayer2(Document& document) {
    // A cancelled question returns before any edit, so the layer stays.
    if (!document.User().AskOkCancel("Warning! Existing Layer 2 data will be forgotten!")) return;
    document.EditRoom([](Room& room) { room.Level.RemoveLayer2(); });
}

}  // namespace

void ConnectEditingCommands(Telvo& window) {
    // Both are references, so the handlers that capture them still reach the window's own objects
    // after this function has returned.
    Document& document = window.Doc();
    LevelEditor& editor = window.Editor();
    window.Bind("mnuLevelEditor", [&] { window.ShowLevelEditor(); });
    window.Menu().BindChecked(
        "mnuScrollEditor", [&] { return document.View().ScrollEditor; },
        [&] { editor.ToggleScrollEditor(); });
    window.BindWindow<HotKeysForm1>("mnuHotkeys");
    window.Bind("mnuFillArea", [&] { editor.FillArea(); });
    window.Bind("mnuAddLayer2_0", [&] { document.EditRoom([](Room& room) { room.Level.AddLayer2(); }); });
    window.Bind("mnuAddLayer2_1", [&] { RemoveLayer2(document); });
    window.Bind("mnuOffscreenEnemies", [&] { editor.OffscreenEnemiesToScreen(); });
    window.Bind("mnuOffscreenPLM", [&] { editor.OffscreenPLMsToScreen(); });

    window.On(&editor, &LevelEditor::SaveRoomRequested, [&] { document.SaveRoom(); });
    window.On(&editor, &LevelEditor::MostRecentRoomRequested, [&] { OpenMostRecentRoom(document); });
}

}  // namespace telvo
