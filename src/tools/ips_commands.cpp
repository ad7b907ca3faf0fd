/*
 * Creates and applies IPS patches on whole files, copier header included, so a patch fits only a
 * file with the same header layout. Both apply commands gather paths and hand them to
 * `ApplyPatches`, which writes once at the end. Errors of the patch format leave here as a
 * `FileError` that names a file.
 */
#include "tools/ips_commands.h"

#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "base/error.h"
#include "base/files.h"
#include "base/open_save.h"
#include "rom/ips.h"

namespace telvo {
namespace {

constexpr char kPatchFilter[] = "IPS Patches|*.IPS";

/// The format knows bytes only, so its errors are given the name of the file at fault here.
Bytes NamingFile(const QString& path, const std::function<Bytes()>& work) {
    // Only an `Error` is renamed; other exceptions pass through as they are.
    try {
        return work();
    } catch (const Error& error) {
        throw FileError(path, error.Message());
    }
}

void ApplyPatches(Document& document, const QStringList& paths) {
    // The patches build on one another in this buffer. If the third of five throws, the image file
    // is still as it was, because `ReplaceFile` comes after the loop.
    Bytes file = document.Rom().Read().File();
    for (const QString& path : paths) {
        const Bytes patch = ReadFile(path);
        file = NamingFile(path, [&] { return ApplyIps(patch, file); });
    }
    document.Rom().ReplaceFile(file);
    // A patch may have moved the banks that the next room is read from.
    document.OpenRom(document.Rom());
}

}  // namespace

void CreateIpsPatch(Document& document) {
    OpenSave dialog{.Filter = "ROMs|*.SMC;*.BIN;*.BAK", .DialogTitle = "Choose *unchanged* ROM."};
    if (!dialog.ShowOpen(document.User())) return;

    const RomFile& rom = document.Rom();
    const Bytes unchanged = ReadFile(dialog.FileName);
    const RomImage changed = rom.Read();
    const QString path = rom.SideFile(".IPS");
    // An error is put down to the open image, not to the unchanged one.
    WriteFile(path, NamingFile(rom.Path(), [&] { return CreateIps(unchanged, changed.File()); }));
    document.User().Tell("IPS saved as " + QDir::toNativeSeparators(path), "IPS saved!", Icon::Information);
}

void ApplyIpsPatch(Document& document) {
    document.Rom().RefuseIfHeaderInDoubt();
    OpenSave dialog{.Filter = kPatchFilter, .DialogTitle = "Choose IPS patch."};
    if (!dialog.ShowOpen(document.User())) return;

    ApplyPatches(document, {dialog.FileName});
    document.User().Tell("ROM patched!\nTo see changes, open a new room.", "ROM Patched!", Icon::Information);
}

void ApplyIpsFolder(Document& document) {
    document.Rom().RefuseIfHeaderInDoubt();
    OpenSave dialog{
        .Filter = kPatchFilter,
        .DialogTitle =
            "Choose any patch from the folder of patches you wish to apply.  All will be applied."};
    if (!dialog.ShowOpen(document.User())) return;

    // The chosen patch serves only to name the folder; it gets no precedence over the others.
    const QDir folder = QFileInfo(dialog.FileName).dir();
    QStringList paths;
    // `QDir` matches name filters without regard to case, so "a.ips" is found too. The sorted
    // order decides the result where patches overlap: the later one wins.
    for (const QString& name : folder.entryList({"*.IPS"}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        paths << folder.filePath(name);
    }
    // Can happen when the chosen file has some other extension. Throwing here avoids a pointless
    // rewrite of the image.
    if (paths.isEmpty()) throw FileError(folder.path(), "There are no IPS patches in this folder.");

    ApplyPatches(document, paths);
    document.User().Tell(
        QString("ROM patched with %1 IPS patches!\nTo see changes, open a new room.").arg(paths.size()),
        "ROM patched!", Icon::Information);
}

}  // namespace telvo
