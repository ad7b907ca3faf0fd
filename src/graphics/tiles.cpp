/*
 * Decodes stored tiles once into a byte for each pixel, so that drawing needs no knowledge of the
 * format. The constructor fills pixels_ in whole tiles of 64, which TileCount and Tile depend on,
 * and DrawTile reads them through Tile.
 */
#include "graphics/tiles.h"

#include <algorithm>
#include <array>

namespace telvo {
namespace {

/// Planes come in pairs: 16 bytes hold two planes of all eight rows, the leftmost pixel in bit 7.
void DecodePlanar(ByteSpan tile, std::uint8_t* pixels) {
    for (std::size_t i = 0; i < tile.size(); ++i) {
        // Byte 19, for example, belongs to plane 3 (19 / 16 * 2 + 1) and row 1 (3 / 2). Each plane
        // is ORed in, so the pixels must be zero beforehand.
        const int plane = int(i / 16 * 2 + i % 2);
        std::uint8_t* row = pixels + i % 16 / 2 * kTilePixels;
        for (int x = 0; x < kTilePixels; ++x) row[x] |= (tile[i] >> (7 - x) & 1) << plane;
    }
}

}  // namespace

PixelMap::PixelMap(ByteSpan graphics, TileFormat format) {
    const std::size_t tile_size = std::size_t(format);
    // Rounds up to whole tiles: 40 bytes at 32 to a tile make 2 tiles, 128 pixels. The resize also
    // supplies the zeros that DecodePlanar needs.
    pixels_.resize((graphics.size() + tile_size - 1) / tile_size * 64);
    if (format == TileFormat::Linear8bpp) {
        std::ranges::copy(graphics, pixels_.begin());
        return;
    }
    for (std::size_t start = 0; start < graphics.size(); start += tile_size) {
        DecodePlanar(graphics.subspan(start, std::min(tile_size, graphics.size() - start)),
                     &pixels_[start / tile_size * 64]);
    }
}

std::span<const std::uint8_t, 64> PixelMap::Tile(int tile) const {
    static constexpr std::array<std::uint8_t, 64> kBlank{};
    // kBlank is static, so the span outlives the call. Any other span points into pixels_ and
    // lasts only as long as that storage.
    if (tile < 0 || tile >= TileCount()) return kBlank;
    return ByteSpan(pixels_).subspan(tile * 64).first<64>();
}

void DrawTile(QImage& image, QPoint corner, const PixelMap& tiles, TilemapWord word,
              std::span<const QRgb> colors, ColorZero zero) {
    const auto pixels = tiles.Tile(word.Tile());
    const int mirror_x = word.HFlip() ? 7 : 0;
    const int mirror_y = word.VFlip() ? 7 : 0;
    for (int y = 0; y < kTilePixels; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(corner.y() + y)) + corner.x();
        for (int x = 0; x < kTilePixels; ++x) {
            // XOR with 7 turns 0 to 7 into 7 to 0, which mirrors the tile without a second loop.
            const std::uint8_t index = pixels[(y ^ mirror_y) * kTilePixels + (x ^ mirror_x)];
            if (index == 0 && zero == ColorZero::Transparent) continue;
            line[x] = index < colors.size() ? colors[index] : qRgb(0, 0, 0);
        }
    }
}

}  // namespace telvo
