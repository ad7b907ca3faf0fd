#pragma once

#include <optional>

#include <QCheckBox>
#include <QPoint>
#include <QWidget>

#include "document/document.h"
#include "editing/block_type_picker.h"

namespace telvo {

/// The type selector. It retypes the block that was picked last and the clipboard's first cell, and
/// can have all blocks of its type marked.
class TypePanel : public QWidget {
public:
    TypePanel(Document& document, QWidget* parent);

    BlockType Type() const { return picker_->Type(); }
    /// Shows the type of a block, and changes that block from now on.
    void Pick(QPoint cell, BlockType type);

private:
    void ApplyBlockType();
    void MarkType();

    Document& document_;
    BlockTypePicker* picker_;
    QCheckBox* show_on_map_;
    std::optional<QPoint> picked_;
};

}  // namespace telvo
