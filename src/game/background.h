#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/tilemap_word.h"
#include "rom/rom_image.h"

namespace telvo {

/// A page of a background is a square of this many tiles.
inline constexpr int kBackgroundColumns = 32;
inline constexpr int kBackgroundPageWords = kBackgroundColumns * kBackgroundColumns;
/// The most bytes that a background holds: 64 x 64 tiles, the largest tile map that the console's layers
/// take.
inline constexpr int kBackgroundCapacity = 0x2000;

/// The tile map of a room without layer 2, row by row and page after page.
struct BackgroundTilemap {
    std::vector<TilemapWord> Words = std::vector<TilemapWord>(kBackgroundPageWords);
    /// The byte after the last word of a map of odd length. It belongs to no tile, but it is part of the
    /// stream, so it goes back as it came.
    std::optional<std::uint8_t> OddByte;

    bool Contains(int word) const { return word < std::ssize(Words); }
    int LastPage() const { return (int(Words.size()) - 1) / kBackgroundPageWords; }
};

BackgroundTilemap DecodeBackground(ByteSpan bytes);
/// As it was stored, with its odd last byte.
Bytes EncodeBackground(const BackgroundTilemap& map);

/// Where the compressed map lies that a state's background data names; nothing when that data starts
/// with another kind of instruction.
std::optional<PcOffset> FindBackgroundMap(const RomImage& image, std::uint16_t bg_data_pointer);

/// What painting makes of a cell: the brush's tile unmirrored, in front if either of them is.
TilemapWord PaintBackgroundCell(TilemapWord cell, TilemapWord brush, int palette_row);

}  // namespace telvo
