#pragma once

#include <array>

#include "game/tilemap_word.h"
#include "rom/rom_image.h"

// Layer 3 shows a room's liquid, fog or rain.

namespace telvo {

inline constexpr int kLayer3Columns = 32;
inline constexpr int kLayer3Rows = 33;

/// Stored as it is, without compression.
using Layer3Tilemap = std::array<TilemapWord, kLayer3Columns * kLayer3Rows>;

/// Where the map of one of FX1's layer-3 types lies.
PcOffset Layer3TilemapOffset(const RomImage& image, int layer3_type);

/// The 256 2bpp tiles, with the first frame of those that the type animates.
Bytes ReadLayer3Tiles(const RomImage& image, int layer3_type);

}  // namespace telvo
