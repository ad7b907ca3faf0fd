#pragma once

#include <cstdint>

namespace telvo {

/// One 8 x 8 cell of a tile map or of a block, as the console stores it.
struct TilemapWord {
    std::uint16_t bits = 0;

    constexpr int Tile() const { return bits & 0x3FF; }
    constexpr int Palette() const { return bits >> 10 & 7; }
    constexpr bool Priority() const { return bits & 0x2000; }
    constexpr bool HFlip() const { return bits & 0x4000; }
    constexpr bool VFlip() const { return bits & 0x8000; }

    constexpr void SetTile(int tile) { Set(0x03FF, tile); }
    constexpr void SetPalette(int row) { Set(0x1C00, row << 10); }
    constexpr void SetPriority(bool in_front) { Set(0x2000, in_front << 13); }
    constexpr void FlipAcross() { bits ^= 0x4000; }
    constexpr void FlipDown() { bits ^= 0x8000; }

    bool operator==(const TilemapWord&) const = default;

private:
    constexpr void Set(int mask, int value) { bits = std::uint16_t((bits & ~mask) | (value & mask)); }
};

}  // namespace telvo
