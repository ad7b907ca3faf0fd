#pragma once

#include <optional>

#include <QScrollBar>
#include <QWidget>

#include "document/document.h"
#include "editing/tile_defaults.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// `Picture1`: the tile selector. A click or a drag fills the clipboard from the graphic sheet, and a
/// double click edits a tile's defaults.
class TilePanel : public QWidget {
public:
    TilePanel(Document& document, QSize size, QWidget* parent);

    void ResetTileCursor() { tiles_->SetFrame({0, 0, 1, 1}); }
    /// Frames a block, and scrolls to the quarter of the sheet that holds it.
    void ShowBlock(int block);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    TileDefaultsFile Defaults() const;
    void ShowGraphicSheet();
    void BeginSelection(QPoint tile);
    void EndSelection(QPoint tile);
    void EditTileDefaults(QPoint tile);

    Document& document_;
    TileGrid* tiles_;
    QScrollBar* bar_;
    std::optional<QPoint> anchor_;
    std::optional<TileDefault> kept_values_;
};

}  // namespace telvo
