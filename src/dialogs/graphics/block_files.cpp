#include "dialogs/graphics/block_files.h"

#include <QDir>
#include <QFile>

#include "base/files.h"
#include "base/hex.h"
#include "base/open_save.h"

namespace telvo {
namespace {

constexpr auto kTileProblemTitle = "cls4BPP Class";

void MirrorTiles(Document& document, const QString& name, ByteSpan tiles) {
    const QString path = document.Folder().File("temp/" + name);
    if (!tiles.empty()) return WriteScratchFile(path, tiles);
    QFile::remove(path);
    document.User().Tell("File not found [" + QDir::toNativeSeparators(path) + "]", kTileProblemTitle,
                         Icon::Critical);
}

}  // namespace

std::optional<Bytes> OpenBlockFile(Prompter& user, const QString& filter, const Prompt& if_cancelled) {
    OpenSave dialog;
    dialog.Filter = filter;
    if (dialog.ShowOpen(user)) return ReadFile(dialog.FileName);
    user.Show(if_cancelled);
    return {};
}

bool CheckBlockFile(Prompter& user, ByteSpan file, int least_size) {
    if (std::ssize(file) >= least_size && std::ssize(file) <= kLargestBlock) return true;
    user.Tell(std::ssize(file) < least_size
                  ? QString("No file, so nothing will be done.")
                  : QString("The file has $%1 bytes, but the game takes at most $%2.")
                        .arg(Hex(std::uint32_t(file.size())), Hex(kLargestBlock)),
              "Not going to do it.");
    return false;
}

QString WriteSideFile(const RomFile& rom, const QString& suffix, ByteSpan bytes) {
    const QString path = rom.SideFile(suffix);
    WriteFile(path, bytes);
    return QDir::toNativeSeparators(path);
}

bool CheckRipped(Prompter& user, ByteSpan data, PcOffset offset) {
    if (!data.empty()) return true;
    user.Tell("Can't rip 0 tiles.\nThe data at $" + PadHex(offset, 6) + " decompresses to nothing.",
              kTileProblemTitle, Icon::Critical);
    return false;
}

QString SetSuffix(int set_number) {
    return QString("_%1").arg(set_number, 3, 10, QChar('0'));
}

GraphicSet RefreshTemporaryGraphics(Document& document) {
    GraphicSet set = document.ReadGraphics(document.Rom().Read());
    MirrorTiles(document, "ure.gfx", set.SceneryGraphics);
    MirrorTiles(document, "cre.gfx", set.CREGraphics);
    return set;
}

}  // namespace telvo
