/*
 * Draws map tiles in four colours: a single cell, a menu of all tiles, or the map of an area. Each
 * picture goes through DrawMapTile, which uses the tiles and colours that the constructor took in.
 */
#include "graphics/map_tiles.h"

#include <algorithm>
#include <cstdint>

#include "graphics/raster.h"

namespace telvo {
namespace {

constexpr QSize kCellSize(kMapCellPixels, kMapCellPixels);
constexpr QPoint kCellCenter(kMapCellPixels / 2, kMapCellPixels / 2);
constexpr QRgb kUnrevealedDot = qRgb(255, 0, 0);
constexpr QRgb kHiddenCell = qRgb(0, 0, 0);

/// With an alpha channel, so that a cut-out that reaches over the edge is transparent there.
QImage ImageOfCells(int columns, int rows) {
    return {QSize(columns, rows) * kMapCellPixels, QImage::Format_ARGB32_Premultiplied};
}

}  // namespace

MapTiles::MapTiles(ByteSpan graphics, std::span<const QRgb> palette_row)
    : tiles_(graphics, TileFormat::Planar2bpp) {
    // The palette row must hold at least kColorCount colours. They are copied, so the caller's row
    // need not outlive this object.
    std::ranges::copy(palette_row.first(kColorCount), colors_.begin());
}

QImage MapTiles::DrawCell(MapCell cell) const {
    QImage image = ImageOfCells(1, 1);
    DrawMapTile(image, {}, cell);
    return image;
}

QImage MapTiles::DrawMenu() const {
    QImage image = ImageOfCells(kMapMenuColumns, kMapTileCount / kMapMenuColumns);
    for (std::uint16_t tile = 0; tile < kMapTileCount; ++tile) {
        const QPoint place(tile % kMapMenuColumns, tile / kMapMenuColumns);
        DrawMapTile(image, place * kMapCellPixels, {.Word = {tile}});
    }
    return image;
}

QImage MapTiles::DrawAreaMap(const AreaMap& map, bool reveal_hidden_tiles) const {
    QImage image = ImageOfCells(kMapColumns, kMapRows);
    const Raster raster(image);
    for (int row = 0; row < kMapRows; ++row) {
        for (int column = 0; column < kMapColumns; ++column) {
            const MapCell cell = map.At({column, row});
            const QPoint corner = QPoint(column, row) * kMapCellPixels;
            // Only a cell that is both unrevealed and empty is blacked out. Other unrevealed cells
            // show their tile with a red dot, and so do the empty ones when hidden tiles are to be
            // revealed.
            if (!cell.Revealed && cell.Tile() == kEmptyMapTile && !reveal_hidden_tiles) {
                raster.Fill({corner, kCellSize}, kHiddenCell);
                continue;
            }
            DrawMapTile(image, corner, cell);
            // The dot has to follow the tile, which would otherwise cover it.
            if (!cell.Revealed) image.setPixel(corner + kCellCenter, kUnrevealedDot);
        }
    }
    return image;
}

void MapTiles::DrawMapTile(QImage& image, QPoint corner, MapCell cell) const {
    // The tile number comes from the cell as a whole, so it is put into the word before drawing.
    // The cell is a copy, and the map stays unchanged.
    cell.Word.SetTile(cell.Tile());
    DrawTile(image, corner, tiles_, cell.Word, colors_, ColorZero::Drawn);
}

}  // namespace telvo
