#include "graphics/graphic_set.h"

#include <algorithm>

#include "game/compressed_block.h"

namespace telvo {
namespace {

constexpr PcOffset kGraphicSetTable = 0x7E6A2;    // $8F:E6A2
constexpr PcOffset kFixedCREGraphics = 0x1C8000;  // $B9:8000

constexpr std::size_t kCREGraphicsStart = 0x5000;
/// Kraid's set needs all 1024 tiles for itself, which pushes the CRE out of reach.
constexpr int kSetWithoutCRETiles = 27;
constexpr std::size_t kCREGraphicsStartOutOfReach = 0x8000;

/// A place where the game's code loads the address of a part of the CRE.
struct CREPointer {
    PcOffset Code;          ///< A JSR here is the mark of the patch for several CRE sets.
    PcOffset PatchedTable;  ///< That patch's pointers.
};

constexpr CREPointer kCREGraphics = {0x16413, 0x17FA0};   // $82:E413, $82:FFA0
constexpr CREPointer kCRETileTable = {0x1683B, 0x17FD0};  // $82:E83B, $82:FFD0

PcOffset Follow(const RomImage& image, CREPointer pointer, int cre_number) {
    if (image.Byte(pointer.Code) == 0x20) {
        return SnesToPc(
            image.Read<SnesAddress>(pointer.PatchedTable + kStoredSize<SnesAddress> * cre_number));
    }
    return SnesToPc(image.Byte(pointer.Code + 2), image.Word(pointer.Code + 6));
}

}  // namespace

PcOffset GraphicSetEntryOffset(int number) {
    return kGraphicSetTable + kStoredSize<GraphicSetEntry> * (number - 1);
}

CRELocation FindCRE(const RomImage& image, int cre_number, bool fixed_cre_graphics) {
    return {fixed_cre_graphics ? kFixedCREGraphics : Follow(image, kCREGraphics, cre_number),
            Follow(image, kCRETileTable, cre_number)};
}

Bytes GraphicSet::TileTable() const {
    Bytes table = CRETileTable;
    Append(table, SceneryTileTable);
    return table;
}

bool GraphicSet::HasCRETiles() const {
    return Number != kSetWithoutCRETiles;
}

Bytes GraphicSet::TileGraphics() const {
    Bytes graphics = SceneryGraphics;
    graphics.resize(HasCRETiles() ? kCREGraphicsStart : kCREGraphicsStartOutOfReach);
    Append(graphics, CREGraphics);
    return graphics;
}

GraphicSet LoadGraphicSet(const RomImage& image, int number, CRELocation cre) {
    GraphicSet set;
    set.Number = std::clamp(number, 1, kGraphicSetCount);
    const auto entry = image.Read<GraphicSetEntry>(GraphicSetEntryOffset(set.Number));

    set.CREGraphicsOffset = cre.Graphics;
    set.CRETileTableOffset = cre.TileTable;
    set.SceneryGraphicsOffset = SnesToPc(entry.Graphics);
    set.SceneryTileTableOffset = SnesToPc(entry.TileTable);
    set.PaletteOffset = SnesToPc(entry.Palette);

    // A damaged stream may unpack to far more than its kind holds, over its neighbours.
    const auto unpack = [&](PcOffset offset, int capacity) {
        return KeptOfBlock(image.Decompress(offset).Data, capacity);
    };
    set.CREGraphics = unpack(set.CREGraphicsOffset, kTileGraphicsCapacity);
    set.CRETileTable = unpack(set.CRETileTableOffset, kTileTableCapacity);
    set.SceneryGraphics = unpack(set.SceneryGraphicsOffset, kTileGraphicsCapacity);
    set.SceneryTileTable = unpack(set.SceneryTileTableOffset, kTileTableCapacity);
    const Bytes palette = unpack(set.PaletteOffset, kLevelPaletteCapacity);
    set.LevelPalette = DecodeArray<SnesColor>(palette, 0, palette.size() / 2);
    return set;
}

}  // namespace telvo
