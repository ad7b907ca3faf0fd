#pragma once

#include <array>

#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include "document/program_folder.h"
#include "room/level_data.h"
#include "widgets/canvas.h"

namespace telvo {

using TypeNames = std::array<const char*, 16>;

inline constexpr TypeNames kBlockTypeNames = {
    "Air. X-RAY.", "Slope.",        "Air. Fool X-RAY.", "Treadmill.",  "Shootable Air.", "Horizontal.",
    "Air???",      "Bombable Air.", "Solid block.",     "Door.",       "Spike Block.",   "Crumble Block.",
    "Shot Block.", "Vertical.",     "Grapple Block.",   "Bomb Block.",
};

/// A scroll bar through the block types, beside the picture and the name of the chosen one.
class BlockTypePicker : public QWidget {
    Q_OBJECT

public:
    BlockTypePicker(ProgramFolder folder, const QString& bar_name, const TypeNames& names);

    BlockType Type() const { return BlockType(bar_->value()); }
    void SetType(BlockType type);

signals:
    /// By the user, not by `SetType`.
    void Chosen(telvo::BlockType type);

private:
    void ShowType();

    ProgramFolder folder_;
    TypeNames names_;
    QScrollBar* bar_;
    Canvas* pattern_;
    QLabel* name_;
};

}  // namespace telvo
