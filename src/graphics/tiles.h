#pragma once

#include <cstdint>
#include <span>

#include <QImage>
#include <QPoint>

#include "base/bytes.h"
#include "game/tilemap_word.h"

namespace telvo {

inline constexpr int kTilePixels = 8;

/// How tiles are stored. The value is the size of one tile in bytes.
enum class TileFormat { Planar2bpp = 16, Planar4bpp = 32, Linear8bpp = 64 };

/// Tiles decoded to one colour index for each pixel.
class PixelMap {
public:
    PixelMap() = default;
    /// A last tile that is cut short is filled up with zeros.
    PixelMap(ByteSpan graphics, TileFormat format);

    int TileCount() const { return int(pixels_.size() / 64); }
    /// Its indexes row by row. A tile that is not there is all zeros.
    std::span<const std::uint8_t, 64> Tile(int tile) const;

private:
    Bytes pixels_;
};

enum class ColorZero { Drawn, Transparent };

/// Draws the tile that a word names, mirrored as it says, into a 32-bit image that has room for it.
/// `colors` is the palette row to use; an index beyond it is black.
void DrawTile(QImage& image, QPoint corner, const PixelMap& tiles, TilemapWord word,
              std::span<const QRgb> colors, ColorZero zero);

}  // namespace telvo
