#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "game/tilemap_word.h"
#include "graphics/color.h"
#include "rom/rom_image.h"

namespace telvo {

inline constexpr int kGraphicSetCount = 29;
inline constexpr int kCREBlocks = 256;
inline constexpr int kPaletteRowColors = 16;
inline constexpr int kLevelPaletteColors = 8 * kPaletteRowColors;

/// The most bytes that the graphics of the CRE or of the scenery hold: 1024 tiles of 32 bytes, all that a
/// tile map word can name.
inline constexpr int kTileGraphicsCapacity = 0x8000;
/// The most bytes that a tile table of the CRE or of the scenery holds: 1024 blocks of four words.
inline constexpr int kTileTableCapacity = 0x2000;
/// The most bytes that a level palette holds: 256 colours, the console's whole colour memory.
inline constexpr int kLevelPaletteCapacity = 0x200;

/// One block as its four tiles: top left, top right, bottom left, bottom right.
using TileTableEntry = std::array<TilemapWord, 4>;

/// Where the three compressed blocks of a graphic set lie.
struct GraphicSetEntry {
    SnesAddress TileTable;
    SnesAddress Graphics;
    SnesAddress Palette;

    static constexpr auto Fields(auto& self) { return std::tie(self.TileTable, self.Graphics, self.Palette); }
};

/// Where the entry of a set (1 to 29) lies.
PcOffset GraphicSetEntryOffset(int number);

/// Where the compressed graphics and tile table lie that all sets share.
struct CRELocation {
    PcOffset Graphics = 0;
    PcOffset TileTable = 0;
};

/// Follows the game's code to the CRE. `cre_number` counts only in a game patched to have several.
CRELocation FindCRE(const RomImage& image, int cre_number, bool fixed_cre_graphics);

/// The blocks and colours of a room: the CRE and one set's own scenery, decompressed. A part whose
/// stream does not unpack is empty, and one that unpacks to more than its kind holds is cut to that.
struct GraphicSet {
    int Number = 1;  ///< 1 to 29.

    PcOffset CREGraphicsOffset = 0;
    PcOffset CRETileTableOffset = 0;
    PcOffset SceneryGraphicsOffset = 0;
    PcOffset SceneryTileTableOffset = 0;
    PcOffset PaletteOffset = 0;

    Bytes CREGraphics;
    Bytes CRETileTable;
    Bytes SceneryGraphics;
    Bytes SceneryTileTable;
    std::vector<SnesColor> LevelPalette;

    /// The CRE's entries, then the scenery's.
    Bytes TileTable() const;
    /// False for the one set whose scenery takes all 1024 tiles.
    bool HasCRETiles() const;
    /// The 4bpp tiles as the console holds them: the scenery's, and the CRE's from tile 640.
    Bytes TileGraphics() const;
};

/// A number above 29 is taken as 29. Throws `RomError` when the image ends before the table of sets.
GraphicSet LoadGraphicSet(const RomImage& image, int number, CRELocation cre);

}  // namespace telvo
