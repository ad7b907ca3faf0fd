/*
 * Lays tiles out in a grid, one 8 x 8 tile to a cell. DrawTileSheet only makes up words with
 * consecutive tile numbers and leaves the drawing to DrawTileMap, while OfferedTiles prepares a
 * tile set with part of it blanked.
 */
#include "graphics/tile_pictures.h"

#include <algorithm>
#include <vector>

namespace telvo {

QImage DrawTileMap(QSize cells, std::span<const TilemapWord> words, const PixelMap& tiles,
                   std::span<const QRgb> palette) {
    QImage picture(cells * kTilePixels, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, and cells without a word are not drawn later.
    picture.fill(Qt::black);
    const int count = std::min(int(words.size()), cells.width() * cells.height());
    for (int i = 0; i < count; ++i) {
        const QPoint corner = QPoint(i % cells.width(), i / cells.width()) * kTilePixels;
        // A subspan may not start beyond the end of the palette. A row that is missing becomes an
        // empty span, which DrawTile shows as black.
        const auto first_color =
            std::min<std::size_t>(words[i].Palette() * kPaletteRowColors, palette.size());
        DrawTile(picture, corner, tiles, words[i], palette.subspan(first_color), ColorZero::Drawn);
    }
    return picture;
}

QImage DrawTileSheet(QSize cells, int first_tile, const PixelMap& tiles, std::span<const QRgb> colors) {
    std::vector<TilemapWord> words(cells.width() * cells.height());
    for (int tile = first_tile; TilemapWord & word : words) word.SetTile(tile++);
    return DrawTileMap(cells, words, tiles, colors);
}

PixelMap OfferedTiles(const GraphicSet& set) {
    constexpr int kTileBytes = int(TileFormat::Planar4bpp);
    constexpr int kSceneryTiles = 576;
    constexpr int kFirstCRETile = 640;
    Bytes graphics = set.TileGraphics();
    if (set.HasCRETiles()) {
        // Clears tiles 576 to 639, bytes 18432 to 20479, so the buffer must reach that far.
        std::fill(graphics.begin() + kSceneryTiles * kTileBytes,
                  graphics.begin() + kFirstCRETile * kTileBytes, 0);
    }
    return PixelMap(graphics, TileFormat::Planar4bpp);
}

}  // namespace telvo
