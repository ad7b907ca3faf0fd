#pragma once

#include <span>
#include <vector>

#include <QScrollBar>
#include <QWidget>

#include "graphics/tiles.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// The editors show tiles at twice their size.
inline constexpr int kTileCellSize = 2 * kTilePixels;
inline constexpr int kTileSheetColumns = 16;

/// The 1024 tiles of a graphic set in one palette row, with a scroll bar.
class TileSheetView : public QWidget {
    Q_OBJECT

public:
    explicit TileSheetView(int visible_rows);

    void SetTiles(PixelMap tiles);
    const PixelMap& Tiles() const { return tiles_; }
    void SetColors(std::span<const QRgb> colors);
    TileGrid& Cells() const { return *grid_; }

signals:
    void TilePressed(int tile, Qt::KeyboardModifiers modifiers);

private:
    int FirstTile() const { return scroll_bar_->value() * kTileSheetColumns; }
    void Redraw();

    PixelMap tiles_;
    std::vector<QRgb> colors_;
    TileGrid* grid_;
    QScrollBar* scroll_bar_;
};

}  // namespace telvo
