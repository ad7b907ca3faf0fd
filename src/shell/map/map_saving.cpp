#include "shell/map/map_saving.h"

#include <iterator>
#include <optional>

#include "base/files.h"
#include "base/hex.h"
#include "game/map_groups.h"

namespace telvo {
namespace {

void WarnOfTooManyGroups(Prompter& user, int list_length) {
    user.Tell(
        "You've done some pretty extensive map changes.\n\n"
        "Over $500 bytes are being saved.\n"
        "This will overwrite some SRAM and seriously screw up your rom.\n\n"
        "Groups will not be saved.\n"
        "Simplify your maps.",
        "Oops!  $" + Hex(list_length - 1) + " groups!", Icon::Warning);
}

/// Nothing, and a message, when the file is missing or shorter than `size`.
std::optional<Bytes> ReadPatchFile(const Document& document, const QString& name, int size) {
    const QString path = document.Folder().File("Public Patches/" + name);
    Bytes bytes = FileExists(path) ? ReadFile(path) : Bytes();
    if (std::ssize(bytes) >= size) return bytes;
    document.User().Tell(name + " not found!", "Oops.", Icon::Information);
    return std::nullopt;
}

}  // namespace

void SaveMap(Document& document, const AreaMap& map) {
    document.Rom().RefuseIfHeaderInDoubt();
    std::optional<MapGroupsResult> groups;
    document.Rom().Edit([&](RomImage& image) {
        SaveAreaMap(image, map);
        if (!document.Features().LacksMapPatch) groups = SaveMapGroups(image);
    });
    // The map is stored by now, so the warning is due even if the room cannot be saved.
    RunCommand(document.User(), [&] { document.ConfirmHeaderChange(); });
    if (groups && !groups->Saved) WarnOfTooManyGroups(document.User(), groups->ListLength);
}

void OfferMapPatch(Document& document) {
    document.Rom().RefuseIfHeaderInDoubt();
    // Both are looked for, so that the user hears of every file that is missing.
    const auto code = ReadPatchFile(document, "Q_AMS_00.bin", kMapPatchCodeSize);
    const auto list = ReadPatchFile(document, "Q_AMS_01.bin", kMapPatchListSize);
    if (!code || !list) return;

    const bool agreed = document.User().AskOkCancel(
        "This patch will allow TELVO to tell the game to map your game correctly.\n\n"
        "Data will be written from $00F800-$00F98F.\n"
        "If this is okay, please continue.",
        "Continue?");
    if (!agreed) return;

    document.Rom().Edit([&](RomImage& image) { ApplyMapPatch(image, *code, *list); });
    document.OpenRom(document.Rom());
    document.User().Tell(
        "Now that QelMap has been applied to your ROM, you should resave your maps to see the changes in the "
        "game.");
}

}  // namespace telvo
