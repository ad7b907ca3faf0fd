/*
 * Binds the items that open a ROM, save the room and close the window, and those that keep the
 * palette format and enemy snapping in the settings.
 */
#include "shell/commands/commands.h"
#include "shell/rom_opening.h"
#include "shell/telvo.h"
#include "widgets/controls.h"

namespace telvo {

void ConnectFileCommands(Telvo& window) {
    Document& document = window.Doc();
    window.Bind("mnuOpen", [&] { OpenNewRom(document); });
    window.Bind("mnuSaveRoom", [&] { document.SaveRoom(); });
    window.Bind("mnuExit", [&] { window.close(); });

    for (const auto format : {PaletteFileFormat::Tpl, PaletteFileFormat::Pal, PaletteFileFormat::Fpl}) {
        window.Menu().BindChoice(ElementName("mnuPaletteType", int(format)), &Settings::PaletteFormat,
                                 format);
    }
    // The tick is read from the same flag that a click flips, so no second copy of it has to be
    // kept in step.
    window.Menu().BindChecked(
        "mnuDoSnap", [&] { return document.Preferences().SnapEnemiesToGrid; },
        [&] { document.EditPreferences([](Settings& settings) { settings.SnapEnemiesToGrid ^= true; }); });
}

}  // namespace telvo
