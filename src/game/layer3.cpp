/*
 * Finds the tilemap of a layer 3 type and gathers the tiles that go with it: a common set, in
 * which a few are replaced for the types that animate them.
 */
#include "game/layer3.h"

#include <algorithm>

namespace telvo {
namespace {

constexpr PcOffset kLayer3PointerTable = 0x1ABF0;  // $83:ABF0
constexpr std::uint8_t kTilemapBank = 0x8A;
constexpr PcOffset kTiles = 0xD3200;  // $9A:B200
constexpr int kTileCount = 256;
constexpr int kTileBytes = 16;

constexpr int kFirstAnimatedTile = 80;
constexpr int kAnimatedTileCount = 4;

struct AnimatedTiles {
    int Layer3Type;
    PcOffset Offset;
};

constexpr AnimatedTiles kAnimatedTiles[] = {
    {0x02, 0x3A564},  // $87:A564, lava
    {0x04, 0x3A6A4},  // $87:A6A4, acid
    {0x08, 0x3A7E4},  // $87:A7E4, spores
    {0x0A, 0x3A974},  // $87:A974, rain
};

}  // namespace

PcOffset Layer3TilemapOffset(const RomImage& image, int layer3_type) {
    // The type is already a byte offset into the table of words, so it is not doubled: type 4
    // reads the third pointer.
    return SnesToPc(kTilemapBank, image.Word(kLayer3PointerTable + layer3_type));
}

Bytes ReadLayer3Tiles(const RomImage& image, int layer3_type) {
    Bytes tiles = image.ReadArray<std::uint8_t>(kTiles, kTileCount * kTileBytes);
    for (const auto [type, offset] : kAnimatedTiles) {
        if (type != layer3_type) continue;
        // This replaces the tiles 80 to 83, bytes 1280 to 1343 of the copy. A type that is not in
        // the table keeps the common ones.
        std::ranges::copy(image.Span(offset, kAnimatedTileCount * kTileBytes),
                          tiles.begin() + kFirstAnimatedTile * kTileBytes);
    }
    return tiles;
}

}  // namespace telvo
