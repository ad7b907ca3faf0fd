/*
 * Carries a type chosen in the picker to the clipboard's first cell and to the block picked last,
 * then brings the marks on the map into line. Pick only remembers a cell and shows its type; the
 * block changes when a type is chosen afterwards.
 */
#include "editing/type_panel.h"

#include "editing/block_rules.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

TypePanel::TypePanel(Document& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      picker_(new BlockTypePicker(document.Folder(), "VScroll1", kBlockTypeNames)),
      show_on_map_(Named<QCheckBox>("PatternPreviewCheck", "Show Type on Map")) {
    setLayout(Column({picker_, show_on_map_}));
    layout()->setContentsMargins(5, 2, 5, 0);

    connect(picker_, &BlockTypePicker::Chosen, this, [this] {
        ApplyBlockType();
        MarkType();
    });
    connect(show_on_map_, &QCheckBox::toggled, this, &TypePanel::MarkType);
    // The cell belongs to the room just left; if kept, the next choice would retype a block in the
    // new room.
    connect(&document, &Document::RoomLoaded, this, [this] { picked_.reset(); });
}

void TypePanel::Pick(QPoint cell, BlockType type) {
    picked_ = cell;
    picker_->SetType(type);
    MarkType();
}

void TypePanel::ApplyBlockType() {
    // With layer 1 hidden, neither the clipboard nor the room changes, though the marks still
    // follow the chosen type.
    if (!document_.View().ShowLayer1) return;
    document_.EditClipboard([&](BlockClipboard& clipboard) { clipboard.At(0, 0).Word.SetType(Type()); });
    if (!picked_) return;
    const int block = document_.CurrentRoom().BlockAt(picked_->x(), picked_->y());
    document_.EditBlocks({*picked_, *picked_}, [&](LevelData& level) { SetBlockType(level, block, Type()); });
}

void TypePanel::MarkType() {
    document_.EditView([&](ViewOptions& options) {
        options.MarkedType = show_on_map_->isChecked() ? std::optional(Type()) : std::nullopt;
    });
}

}  // namespace telvo
