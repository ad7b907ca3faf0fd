#pragma once

#include <array>
#include <span>

#include <QImage>

#include "game/area_map.h"
#include "graphics/tiles.h"

namespace telvo {

inline constexpr int kMapMenuColumns = 16;

/// The tiles of the area maps in one set of colours, whatever palette a cell's word names.
class MapTiles {
public:
    static constexpr int kColorCount = 4;

    MapTiles() = default;
    /// Takes the first colours of `palette_row`.
    MapTiles(ByteSpan graphics, std::span<const QRgb> palette_row);

    QRgb Color(int index) const { return colors_[index]; }

    /// One tile, mirrored as the cell says.
    QImage DrawCell(MapCell cell) const;

    /// All of them, in rows of `kMapMenuColumns`.
    QImage DrawMenu() const;

    /// A cell that the map station does not reveal gets a red dot. If it is empty as well it is black
    /// instead, unless `reveal_hidden_tiles` is set.
    QImage DrawAreaMap(const AreaMap& map, bool reveal_hidden_tiles) const;

private:
    void DrawMapTile(QImage& image, QPoint corner, MapCell cell) const;

    PixelMap tiles_;
    std::array<QRgb, kColorCount> colors_{};
};

}  // namespace telvo
