/*
 * Makes one map editor for the window and binds the items that show it and that save pictures.
 */
#include "shell/commands/commands.h"
#include "shell/map/map_editor.h"
#include "shell/map/snapshots.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectMapCommands(Telvo& window) {
    auto* editor = new MapEditor(window.Doc(), &window);
    window.Bind("mnuMapEditor", [&window, editor] {
        editor->LoadMap();
        window.ShowInPlaceOfLevelEditor(editor);
    });

    window.Bind("mnuLevelToBitmap_0", [&window, editor] {
        // One item serves both views: the room is taken while the level editor is shown, otherwise
        // the map editor takes its own snapshot.
        window.ShowsLevelEditor() ? SaveRoomSnapshot(window.Doc()) : editor->TakeSnapshot();
    });
    window.Bind("mnuLevelToBitmap_2", [&] { SaveAreaPicture(window.Doc()); });
}

}  // namespace telvo
