#pragma once

#include <QFrame>
#include <QScrollBar>

#include "graphics/graphic_sheet.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// The room view's blocks under a grid, half of them at a time, with a frame on the one being edited.
class BlockPreview : public QFrame {
    Q_OBJECT

public:
    BlockPreview();

    void SetSheet(const GraphicSheet& sheet);
    /// Frames a block, and scrolls towards it.
    void Mark(int block);

signals:
    /// The left button is down on a block.
    void Picked(int block);

private:
    TileGrid* blocks_;
    QScrollBar* scroll_bar_;
};

}  // namespace telvo
