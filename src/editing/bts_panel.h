#pragma once

#include <functional>

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include "document/document.h"
#include "editing/room_view.h"
#include "widgets/drag.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// The BTS page: a value, the slopes and the special blocks, each to be dragged onto a block of layer 1.
class BTSPanel : public QWidget {
public:
    BTSPanel(Document& document, RoomView& view, QWidget* parent);

private:
    QWidget* MakeValueSource();
    QWidget* MakeSlopeSource();
    QWidget* MakeSpecialSource();

    /// Has a drop on the room view change the block there.
    DropHandler DropBTSTool(std::function<void(LevelData& level, int block)> change);
    BTSValue SlopePage() const;
    BTSValue SlopeAt(QPoint cell) const { return SlopePage() + slopes_->IndexOf(cell); }
    void ShowSlopes();

    Document& document_;
    RoomView& view_;
    TileGrid* slopes_;
    QCheckBox* horizontal_flip_;
    QCheckBox* vertical_flip_;
    QPushButton* hide_yellow_;
};

}  // namespace telvo
