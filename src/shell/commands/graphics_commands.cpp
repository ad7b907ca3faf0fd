/*
 * Opens the graphics, background and exception windows. The graphics editor runs at normal
 * brightness, with the user's own choice put back when it closes, and the blocks chosen in it are
 * shown in the level editor meanwhile.
 */
#include <QScopeGuard>

#include "dialogs/graphics/bg_editor.h"
#include "dialogs/graphics/exception_rooms.h"
#include "dialogs/graphics/graphic_editor.h"
#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {
namespace {

/// Colours are edited as the game shows them.
void AtNormalBrightness(Document& document, const std::function<void()>& edit) {
    const auto set_light = [&](Brightness light) {
        document.EditView([&](ViewOptions& view) { view.Light = light; });
    };
    // The chosen light is read here, before it changes, and the guard sets it back even if the
    // edit throws.
    const auto restore = qScopeGuard([&, chosen = document.View().Light] { set_light(chosen); });
    set_light(Brightness::Normal);
    edit();
}

void EditGraphics(Telvo& window) {
    GraphicEditor editor(window.Doc(), &window);
    QObject::connect(&editor, &GraphicEditor::BlockChosen, &window.Editor(), &LevelEditor::ShowBlock);
    // exec() returns only when the editor closes, so the first block has to be shown before it.
    window.Editor().ShowBlock(0);
    editor.exec();
}

}  // namespace

void ConnectGraphicsCommands(Telvo& window) {
    window.Bind("mnuGraphicsEditor",
                [&] { AtNormalBrightness(window.Doc(), [&] { EditGraphics(window); }); });
    window.Bind("mnuBackgroundEditor", [&] { BG_Editor::Open(window.Doc(), &window); });
    window.BindWindow<ExceptionRooms1>("mnuExceptionEditor");
}

}  // namespace telvo
