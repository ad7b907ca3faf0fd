#pragma once

#include "game/tilemap_word.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// A tile map that is painted with the mouse. Its cells are counted row by row.
class TileMapView : public TileGrid {
    Q_OBJECT

public:
    TileMapView(const QString& name, QSize cells);

signals:
    /// The right button: the cell is to become the brush.
    void Picked(int cell);
    /// Any other button, or a move with the left one held.
    void Stamped(int cell);
    /// An arrow key over a cell.
    void Mirrored(int cell, Qt::Orientation orientation);
};

void Mirror(TilemapWord& word, Qt::Orientation orientation);

}  // namespace telvo
