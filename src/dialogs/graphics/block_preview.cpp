#include "dialogs/graphics/block_preview.h"

#include <QPainter>

#include "room/level_data.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kRows = kSheetBlocks / kSheetColumns;
constexpr int kVisibleRows = 16;

}  // namespace

BlockPreview::BlockPreview()
    : blocks_(new TileGrid("GraphicsMenuPreview", {kSheetColumns, kRows}, kBlockPixels)),
      scroll_bar_(MakeScrollBar("VScroll1", Qt::Vertical, kRows - kVisibleRows, 8)) {
    setObjectName("Frame1");
    setFrameShape(QFrame::StyledPanel);
    auto* viewport = new QWidget;
    viewport->setFixedSize(blocks_->width(), kVisibleRows * kBlockPixels);
    blocks_->setParent(viewport);
    blocks_->PinFrame();
    setLayout(Row({viewport, scroll_bar_}));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(scroll_bar_, &QScrollBar::valueChanged, this,
            [this](int row) { blocks_->move(0, -row * kBlockPixels); });
    const auto pick = [this](QPoint cell, Qt::MouseButtons buttons) {
        if (buttons & Qt::LeftButton) emit Picked(blocks_->IndexOf(cell));
    };
    connect(blocks_, &TileGrid::Pressed, this, pick);
    connect(blocks_, &TileGrid::Moved, this, pick);
}

void BlockPreview::SetSheet(const GraphicSheet& sheet) {
    QImage picture = sheet.Image();
    QPainter painter(&picture);
    const QColor grey(100, 100, 100);
    for (int line = 0; line < picture.width(); line += kBlockPixels) {
        painter.fillRect(line, 0, 1, picture.height(), grey);
        painter.fillRect(0, line, picture.width(), 1, grey);
    }
    painter.end();
    blocks_->SetPicture(picture);
}

void BlockPreview::Mark(int block) {
    const int row = block / kSheetColumns;
    const int top = scroll_bar_->value();
    blocks_->SetFrame({block % kSheetColumns, row, 1, 1});
    if (row < top) scroll_bar_->setValue(row);
    if (row >= top + kVisibleRows) scroll_bar_->setValue(top + 1);
}

}  // namespace telvo
