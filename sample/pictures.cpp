/*
 * Turns pictures, given as functions from a position to a colour number, into console tiles, and
 * draws the planet for Mode 7.
 */
#include "pictures.h"

#include <algorithm>

#include "block_art.h"
#include "random.h"

namespace telvo::sample {

Bytes CutIntoTiles(const Picture& picture, int columns, int tile_count, int bits_per_pixel) {
    const int tile_bytes = 8 * bits_per_pixel;
    Bytes tiles(tile_count * tile_bytes);
    for (int i = 0; i < tile_count * 64; ++i) {
        const int tile = i / 64, x = i % 8, y = i / 8 % 8;
        const int color = picture(tile % columns * 8 + x, tile / columns * 8 + y);
        if (bits_per_pixel == 8) {
            tiles[i] = std::uint8_t(color);
            continue;
        }
        for (int plane = 0; plane < bits_per_pixel; ++plane) {
            // Planes are stored in pairs, 16 bytes to a pair, with the leftmost pixel in the top
            // bit. Plane 3 of row 2 is byte 16 + 4 + 1 = 21.
            tiles[tile * tile_bytes + plane / 2 * 16 + y * 2 + plane % 2] |= (color >> plane & 1) << (7 - x);
        }
    }
    return tiles;
}

int PlanetPixel(int x, int y, int size) {
    const int radius = size / 2 - 2, across = x - size / 2, down = y - size / 2;
    if (across * across + down * down > radius * radius) return Speckle(x, y, 160) == 0 ? 15 : 0;
    const int light = std::clamp(2 - (across + down) * 2 / radius, 0, 3);
    // Bands alternate between the colours 5 to 8 and 9 to 12, lit from the upper left.
    return (y * 7 / size % 2 ? 9 : 5) + light;
}

Bytes Mode7Planet(int first_tile) {
    constexpr int kTiles = 256;
    const int top = first_tile / 16 * 8;
    const auto planet = [top](int x, int y) {
        // Pixels have eight bits here, so the palette row is part of the colour.
        return y < top ? 0 : kRockRow * 16 + PlanetPixel(x - top / 2, y - top, 128 - top);
    };
    Bytes memory;
    for (int cell = 0; const std::uint8_t pixel : CutIntoTiles(planet, 16, kTiles, 8)) {
        const int column = cell % 128, row = cell / 128;
        // Map and pixels share the memory, in even and odd bytes.
        memory.push_back(std::uint8_t(column < 16 && row < 16 ? row * 16 + column : 0));
        memory.push_back(pixel);
        ++cell;
    }
    return memory;
}

}  // namespace telvo::sample
