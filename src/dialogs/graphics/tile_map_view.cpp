/*
 * Turns the mouse and key events of a grid into painting signals that carry a cell's index. It
 * changes no map itself: the receiver applies the stroke, and can use `Mirror` for a flip.
 */
#include "dialogs/graphics/tile_map_view.h"

#include "dialogs/graphics/tile_sheet_view.h"

namespace telvo {

TileMapView::TileMapView(const QString& name, QSize cells) : TileGrid(name, cells, kTileCellSize) {
    TakeKeysOnHover();
    connect(this, &TileGrid::Pressed, this, [this](QPoint cell, Qt::MouseButton button) {
        if (button == Qt::RightButton) return emit Picked(IndexOf(cell));
        emit Stamped(IndexOf(cell));
    });
    connect(this, &TileGrid::Moved, this, [this](QPoint cell, Qt::MouseButtons buttons) {
        // A bit test, so painting goes on while another button is held as well.
        if (buttons & Qt::LeftButton) emit Stamped(IndexOf(cell));
    });
    connect(this, &TileGrid::FlipKeyPressed, this,
            [this](QPoint cell, Qt::Orientation orientation) { emit Mirrored(IndexOf(cell), orientation); });
}

void Mirror(TilemapWord& word, Qt::Orientation orientation) {
    orientation == Qt::Horizontal ? word.FlipAcross() : word.FlipDown();
}

}  // namespace telvo
