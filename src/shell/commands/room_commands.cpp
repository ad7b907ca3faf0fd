/*
 * Connects the menu items and the level editor's requests that concern a room, such as its header,
 * states, doors and FX1, to their windows. Some items are bound straight to a window class. FX1,
 * the pointers and the quick entry of a BTS go through helpers, because they need a check, an
 * existing form or a place on the screen first.
 */
#include <optional>

#include "dialogs/graphics/layer3_editor.h"
#include "dialogs/room/add_subtract_ep.h"
#include "dialogs/room/door_form1.h"
#include "dialogs/room/fx1_1.h"
#include "dialogs/room/load_points1.h"
#include "dialogs/room/misc_form1.h"
#include "dialogs/room/pointer_form1.h"
#include "dialogs/room/room_header1.h"
#include "dialogs/room/room_var1.h"
#include "dialogs/room/save_scroll_plm1.h"
#include "dialogs/room/states1.h"
#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {
namespace {

void WarnOfEmptyFX1(Document& document) {
    const std::optional<FX1Entry>& entry = document.CurrentRoom().CurrentFX1;
    // A room without an entry has nothing to warn of, and an entry for one door or for any door
    // passes without a message.
    if (!entry || entry->DoorSelect != FX1Entry::kNoEffects) return;
    document.User().Tell(
        "FFFF in Door Select is not usual FX1 data.\n\n"
        "If you recently pointed this room's FX1 to a blank location in the bank, it should be fine to edit.\n"
        "Otherwise, it is other data that should most likely be left alone.\n\n"
        "(Some original rooms do use FFFF here, but are not actually pointed at blank data)",
        "FX1 of FFFF", Icon::Information);
}

void EditFX1(Telvo& window) {
    // Comes before the warning and the editor, so neither appears when this check fails.
    if (!FX1_1::HasEntry(window.Doc())) return;
    WarnOfEmptyFX1(window.Doc());
    // A local is enough here, because exec() holds this function until the editor closes. The
    // handler below may refer to it for the same reason.
    FX1_1 editor(window.Doc(), &window);
    window.On(&editor, &FX1_1::Layer3EditorRequested,
              [&](int layer3_type) { Layer3Editor(window.Doc(), layer3_type, &editor).exec(); });
    editor.exec();
}

void ShowPointerForm(Telvo& window) {
    // A form that is already there is found by its object name and raised again, so a second
    // request does not make a second form. It is made with new because show() returns at once.
    auto* form = window.findChild<QDialog*>("PointerForm1");
    if (!form) form = new PointerForm1(window.Doc(), &window);
    form->show();
    form->activateWindow();
}

void TypeBTS(Telvo& window, int block, std::optional<int> digit, QPoint block_corner) {
    // One tile to the right of the block's corner: with tiles of 16 pixels, a corner at (48, 32)
    // gives (64, 32).
    const QPoint beside_block = block_corner + QPoint(window.Doc().View().TileSize, 0);
    // Without an answer the block keeps its BTS, while an answer of 0 is a value like any other
    // and is set.
    if (const auto value = AskForBTS(window.Doc(), digit, beside_block, &window)) {
        window.Editor().SetBTS(block, *value);
    }
}

}  // namespace

void ConnectRoomCommands(Telvo& window) {
    window.BindWindow<RoomHeader1>("mnuRoomProperties");
    window.BindWindow<States1>("mnuStateProperties");
    window.BindWindow<RoomVar1>("mnuRoomVarData");
    window.BindWindow<LoadPoints1>("mnuLoadPoints");
    window.BindWindow<AddSubtractEP>("mnuAddSubtractEP");
    window.Bind("mnuFX1", [&] { EditFX1(window); });
    window.Bind("mnuPointerMenu", [&] { ShowPointerForm(window); });
    const auto bind_page = [&](const QString& item, MiscFormMode mode) {
        // The mode is copied, since the parameter no longer exists when the item is chosen.
        window.Bind(item, [&window, mode] { window.Open<MiscForm1>(mode, std::nullopt); });
    };
    bind_page("mnuLayer2Scroll", MiscFormMode::Layer2Scrolling);
    bind_page("mnuTestRoomProperties", MiscFormMode::TestRoomOptions);
    bind_page("mnuSRMFolder", MiscFormMode::SrmDirectory);

    LevelEditor* editor = &window.Editor();
    window.On(editor, &LevelEditor::DoorEditorRequested, [&](int block) { window.Open<DoorForm1>(block); });
    window.On(editor, &LevelEditor::CloneDoorRequested,
              [&](QPoint cell) { PrepareCloneDoor(window.Doc(), cell); });
    window.On(editor, &LevelEditor::ScrollPLMRequested, [&] { window.Open<SaveScrollPLM1>(); });
    window.On(
        editor, &LevelEditor::QuickBTSRequested,
        [&](int block, std::optional<int> digit, QPoint corner) { TypeBTS(window, block, digit, corner); });
}

}  // namespace telvo
