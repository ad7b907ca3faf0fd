#include "shell/rom_opening.h"

#include <QFileInfo>

#include "base/files.h"
#include "base/open_save.h"

namespace telvo {
namespace {

/// An image of another length is read with a header size that its length does not confirm, so every
/// address may be off, even that of the country byte, and nothing is written into it.
void TellIfOddLength(Prompter& user, const RomFile& rom) {
    if (rom.HeaderIsKnown()) return;
    user.Tell(QString("The image is %1 bytes long: neither whole banks of %2 bytes nor whole banks and a "
                      "%3-byte header.\nIt is read with a header of %4 bytes, so its data may not be where "
                      "TELVO looks for it, and TELVO writes nothing into it.")
                  .arg(QFileInfo(rom.Path()).size())
                  .arg(kBankSize)
                  .arg(kCopierHeaderSize)
                  .arg(rom.HeaderSize()),
              "Odd length", Icon::Warning);
}

/// Whether the image says that it is made for PAL consoles. Where its length leaves the header in doubt,
/// the country byte is read at a guessed place; since nothing is written into such an image, that decides
/// nothing.
bool RefusedAsPal(const RomFile& rom) {
    return rom.HeaderIsKnown() && IsPal(rom.Read());
}

/// No image when the user cancels or names a file that is not there.
RomFile AskForRom(Prompter& user) {
    OpenSave dialog{.Filter = "SNES|*.smc"};
    if (!dialog.ShowOpen(user)) return {};
    if (FileExists(dialog.FileName, user)) {
        RomFile rom(dialog.FileName);
        TellIfOddLength(user, rom);
        return rom;
    }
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
    } else if (RefusedAsPal(rom)) {
        user.Tell("This ROM is PAL and will not work properly with TELVO.", "PAL ROM", Icon::Critical);
    } else {
        document.OpenRom(rom);
    }
}

}  // namespace

bool OpenFirstRom(Document& document) {
    Prompter& user = document.User();
    const QString stored = document.Preferences().RomPath;
    const auto open_stored = [&] {
        document.OpenRom(RomFile(stored));
        TellIfOddLength(user, document.Rom());
    };
    if (FileExists(stored, user) && RunCommand(user, open_stored)) {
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
    } else if (RefusedAsPal(rom)) {
        document.User().Tell(
            "The newly selected ROM is PAL and will not work properly with TELVO.\n\n"
            "The previously open ROM will remain open.",
            "PAL ROM", Icon::Information);
    } else {
        document.OpenRom(rom);
    }
}

}  // namespace telvo
