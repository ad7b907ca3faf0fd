/*
 * Paints the third background layer: a tilemap for each of six types, the sheet of common tiles
 * and four small sets of animated tiles. Map picks tile numbers, and CommonPixel must draw the
 * matching pictures at those places in the sheet.
 */
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "free_space.h"
#include "game/tilemap_word.h"
#include "game_facts.h"
#include "pictures.h"
#include "random.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr PcOffset kPointerTable = 0x1ABF0;  // $83:ABF0
constexpr PcOffset kLayer3Maps = 0x50000;    // $8A:8000
/// Those of lava, acid, spores and rain, from $87:A564.
constexpr PcOffset kAnimatedTiles[] = {0x3A564, 0x3A6A4, 0x3A7E4, 0x3A974};

// Types are even, as they are byte offsets into a table of two-byte pointers.
enum Type : int { kLava = 2, kWater = 6, kFog = 0x0C, kLastType = 0x2C };
// Each of these is the first of four.
enum Tile : int { kBlankTiles = 0, kSurfaceTiles = 80, kDepthTiles = 96, kFogTiles = 112 };

int WavePixel(int x, int y, int wavelength) {
    // The crest falls from 4 at the start of a wave to 0 in its middle and climbs back. With a
    // wavelength of 32, x = 0 gives 4, x = 16 gives 0 and x = 31 gives 3.
    const int crest = std::abs(x % wavelength * 8 / wavelength - 4);
    return y < crest ? 0 : y == crest ? 3 : 2;
}

/// The rows of the sheet that the maps use, and patterns to paint with in the others.
int CommonPixel(int x, int y) {
    // The sheet is 16 tiles wide, so this is the number of the first tile in the row, and the
    // constants must be multiples of 16.
    switch (y / 8 * 16) {
        case kBlankTiles:
            return 0;
        case kSurfaceTiles:
            return WavePixel(x, y % 8, 32);
        case kDepthTiles:
            return Speckle(x, y, 24) == 0 ? 3 : 2;
        case kFogTiles:
            return (x + y) % 2 == 0 && Speckle(x / 4, y / 2, 3) != 0 ? 2 : 0;
        default:
            return (x % 8 * (x / 8 % 4) + y % 8 * (y / 8 % 4 + 1)) / (x / 32 + 2) % 4;
    }
}

int AnimatedPixel(int kind, int x, int y) {
    if (kind < 2) return WavePixel(x, y, kind == 0 ? 16 : 8);
    return Speckle(x, kind == 2 ? y : y / 4, 20) == 0 ? 3 : 0;
}

std::vector<TilemapWord> Map(int type) {
    std::vector<TilemapWord> words(32 * 33);
    for (int i = 0; TilemapWord & word : words) {
        const int column = i % 32, row = i / 32;
        const int liquid = row == 0 ? kBlankTiles : row == 1 ? kSurfaceTiles : kDepthTiles;
        const int first = type <= kWater ? liquid : type == kFog ? kFogTiles : kSurfaceTiles;
        // The wave is 32 pixels long, so its four tiles must follow the columns in order to join
        // up. The others are scattered.
        word.SetTile(first +
                     (first == kSurfaceTiles && type <= kWater ? column % 4 : Speckle(column, row, 4)));
        word.SetPalette(6);
        word.SetPriority(true);
        ++i;
    }
    return words;
}

}  // namespace

void AddLayer3(RomImage& image) {
    Stretch maps(image, kLayer3Maps, BankEnd(kLayer3Maps));
    // Types without a map keep a pointer of zero.
    std::vector<std::uint16_t> pointers(kLastType / 2 + 1);
    for (int type = kLava; type <= kFog; type += 2) pointers[type / 2] = maps.Add(Map(type));
    Place(image, kPointerTable, pointers);

    PlaceBytes(image, kCommonTiles, CutIntoTiles(CommonPixel, 16, 256, 2));
    for (int kind = 0; const PcOffset offset : kAnimatedTiles) {
        PlaceBytes(image, offset,
                   CutIntoTiles([kind](int x, int y) { return AnimatedPixel(kind, x, y); }, 4, 4, 2));
        ++kind;
    }
}

}  // namespace telvo::sample
