#include "dialogs/graphics/graphics_files.h"

#include <optional>

#include "base/hex.h"
#include "dialogs/graphics/block_files.h"
#include "game/compressed_block.h"

namespace telvo {
namespace {

constexpr std::size_t kCREGraphicsSize = 0x3000;

GraphicSet StoredSet(const Document& document) {
    return document.ReadGraphics(document.Rom().Read());
}

PcOffset TilesOffset(const GraphicSet& set, SetPart part) {
    return part == SetPart::CRE ? set.CREGraphicsOffset : set.SceneryGraphicsOffset;
}

QString CREPointers(const GraphicSet& set) {
    return QString(
               "Pointers for this CRE sheet are located at:\n\n"
               "   Table   = $%1\n"
               "   Tiles   = $%2\n\n"
               "Palettes for CRE come from the Scenery Graphic Palette")
        .arg(PadHex(set.CRETileTableOffset, 6), PadHex(set.CREGraphicsOffset, 6));
}

QString SceneryPointers(const GraphicSet& set) {
    QString text = "Pointers for this graphics sheet are located at:\n\n";
    PcOffset pointer = GraphicSetEntryOffset(set.Number);
    const auto add_line = [&](const QString& name, PcOffset block) {
        text += QString("   %1 = $%2 (points to: $%3)\n").arg(name, Hex(pointer), PadHex(block, 6));
        pointer += kStoredSize<SnesAddress>;
    };
    add_line("Table  ", set.SceneryTileTableOffset);
    add_line("Tiles  ", set.SceneryGraphicsOffset);
    add_line("Palette", set.PaletteOffset);
    return text;
}

}  // namespace

void RipTilesetGraphics(Document& document, SetPart part) {
    const GraphicSet set = StoredSet(document);
    const bool cre = part == SetPart::CRE;
    const Bytes& tiles = cre ? set.CREGraphics : set.SceneryGraphics;
    if (!CheckRipped(document.User(), tiles, TilesOffset(set, part))) return;
    const QString path =
        WriteSideFile(document.Rom(), (cre ? "_CRE" : SetSuffix(set.Number)) + ".gfx", tiles);
    document.User().Tell(QString(cre ? "CRE" : "URE") + " graphics ripped to:\n" + path, {},
                         Icon::Information);
}

bool SaveTilesetGraphics(Document& document, SetPart part) {
    document.Rom().RefuseIfHeaderInDoubt();
    Prompter& user = document.User();
    const std::optional<Bytes> file =
        OpenBlockFile(user, kGraphicsFilter, {"No GFX file chosen!", "Nothing will be done."});
    if (!file) return false;
    const bool cre = part == SetPart::CRE;
    if (cre && file->size() != kCREGraphicsSize) {
        user.Tell("What did you do?!!\nAre you sure this is the CRE?", "Not going to save.", Icon::Question);
        return false;
    }
    if (!CheckBlockFile(user, *file)) return false;

    const RomImage image = document.Rom().Read();
    const CompressedBlock block = {cre ? "CRE graphics" : "scenery graphics",
                                   TilesOffset(document.ReadGraphics(image), part), RecompressBytes(*file),
                                   kTileGraphicsCapacity};
    user.Tell("Recompressed size = $" + Hex(std::uint32_t(block.Stream.size())));
    return SaveCompressedBlocks(document.Rom(), document.KnownBlocks(image), {block}, user);
}

void ShowGraphicsPointers(Document& document, SetPart part) {
    const GraphicSet set = StoredSet(document);
    document.User().Tell(part == SetPart::CRE ? CREPointers(set) : SceneryPointers(set), "Pointer Pop-Up",
                         Icon::Information);
}

}  // namespace telvo
