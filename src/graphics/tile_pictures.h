#pragma once

#include <span>

#include <QImage>
#include <QSize>

#include "graphics/graphic_set.h"
#include "graphics/tiles.h"

// The pictures that the editors show of tiles. Colour 0 is drawn like any other.

namespace telvo {

/// A picture of `cells` (columns by rows) tiles, filled row by row and black where the words end. Each
/// word takes its row of 16 from `palette`.
QImage DrawTileMap(QSize cells, std::span<const TilemapWord> words, const PixelMap& tiles,
                   std::span<const QRgb> palette);

/// The same for the tiles from `first_tile` on, in their order and all in `colors`.
QImage DrawTileSheet(QSize cells, int first_tile, const PixelMap& tiles, std::span<const QRgb> colors);

/// The tiles of a set that are on offer. Those between the scenery's and the CRE's are left empty,
/// because the game keeps other graphics there.
PixelMap OfferedTiles(const GraphicSet& set);

}  // namespace telvo
