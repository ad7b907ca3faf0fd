#include "shell/rom_opening.h"

#include "base/files.h"
#include "base/open_save.h"

namespace telvo {
namespace {

/// No image when the user cancels or names a file that is not there.
RomFile AskForRom(Prompter& user) {
    OpenSave dialog{.Filter = "SNES|*.smc"};
    if (!dialog.ShowOpen(user)) return {};
    if (FileExists(dialog.FileName, user)) return RomFile(dialog.FileName);
    user.Show({.Text = "This file does not exist.\nI'm pretty sure you don't exist either.\n"
                       "How do we know any of this is real?\nWhat... am... I?",
               .Title = "TELVO is aware...",
               .Sign = Icon::Critical,
               .RightToLeft = true});
    return {};
}

void AskForFirstRom(Document& document) {
    Prompter& user = document.User();
    const RomFile rom = AskForRom(user);
    if (!rom.IsOpen()) {
        user.Tell("Must select ROM", "n00b!", Icon::Information);
    } else if (IsPal(rom.Read())) {
        user.Tell("This ROM is PAL and will not work properly with TELVO.", "PAL ROM", Icon::Critical);
    } else {
        document.OpenRom(rom);
    }
}

}  // namespace

bool OpenFirstRom(Document& document) {
    Prompter& user = document.User();
    const QString stored = document.Preferences().RomPath;
    if (FileExists(stored, user) && RunCommand(user, [&] { document.OpenRom(RomFile(stored)); })) {
        document.RemoveWorkFile();
    } else {
        RunCommand(user, [&] { AskForFirstRom(document); });
    }
    return document.Rom().IsOpen();
}

void OpenNewRom(Document& document) {
    document.RemoveWorkFile();
    const RomFile rom = AskForRom(document.User());
    if (!rom.IsOpen()) {
        // Another program may have patched the open image since it was identified.
        document.OpenRom(document.Rom());
    } else if (IsPal(rom.Read())) {
        document.User().Tell(
            "The newly selected ROM is PAL and will not work properly with TELVO.\n\n"
            "The previously open ROM will remain open.",
            "PAL ROM", Icon::Information);
    } else {
        document.OpenRom(rom);
    }
}

}  // namespace telvo
