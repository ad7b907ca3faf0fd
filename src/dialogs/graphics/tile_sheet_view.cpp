/*
 * Shows a scrollable window onto the 1024 tiles of a sheet. `tiles_`, `colors_` and the scroll bar
 * together determine the picture, and a change of any of them ends in `Redraw`.
 */
#include "dialogs/graphics/tile_sheet_view.h"

#include <utility>

#include "graphics/tile_pictures.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kSheetRows = 64;

}  // namespace

// The bar's value is the top visible row. With 33 rows visible it ends at 31, where the window
// runs from tile 496 to 1023.
TileSheetView::TileSheetView(int visible_rows)
    : grid_(new TileGrid("Picture2", {kTileSheetColumns, visible_rows}, kTileCellSize)),
      scroll_bar_(MakeScrollBar("Menu8x8VScroll1", Qt::Vertical, kSheetRows - visible_rows, 16)) {
    setLayout(Row({grid_, scroll_bar_}));
    layout()->setContentsMargins({});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(scroll_bar_, &QScrollBar::valueChanged, this, &TileSheetView::Redraw);
    connect(grid_, &TileGrid::Pressed, this,
            [this](QPoint cell, Qt::MouseButton, Qt::KeyboardModifiers keys) {
                // Cells count from the window's top: with the bar at 2, cell 5 is tile 37.
                emit TilePressed(FirstTile() + grid_->IndexOf(cell), keys);
            });
}

void TileSheetView::SetTiles(PixelMap tiles) {
    tiles_ = std::move(tiles);
    Redraw();
}

// The colours are copied, so the caller's span need not last beyond the call.
void TileSheetView::SetColors(std::span<const QRgb> colors) {
    colors_.assign(colors.begin(), colors.end());
    Redraw();
}

void TileSheetView::Redraw() {
    grid_->SetPicture(DrawTileSheet(grid_->CellCount(), FirstTile(), tiles_, colors_));
}

}  // namespace telvo
