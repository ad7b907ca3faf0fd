#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {
namespace {

void WarnOfEmptyFX1(Document& document) {
    const std::optional<FX1Entry>& entry = document.CurrentRoom().CurrentFX1;
    if (!entry || entry->DoorSelect != FX1Entry::kNoEffects) return;
    document.User().Tell(
        "FFFF in Door Select is not usual FX1 data.\n\n"
        "If you recently pointed this room's FX1 to a blank location in the bank, it should be fine to edit.\n"
        "Otherwise, it is other data that should most likely be left alone.\n\n"
        "(Some original rooms do use FFFF here, but are not actually pointed at blank data)",
        "FX1 of FFFF", Icon::Information);
}

}  // namespace

void ConnectRoomCommands(Telvo& window) {
    window.Bind("mnuFX1", [&] { WarnOfEmptyFX1(window.Doc()); });
}

}  // namespace telvo
