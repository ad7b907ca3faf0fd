#pragma once

#include <array>

#include "room/level_data.h"

namespace telvo {

/// The most cells that the clipboard has across, and down.
inline constexpr int kClipStride = 16;

struct ClipCell {
    BlockWord Word;
    BTSValue BTS = 0;
    bool Enabled = false;  ///< Whether it is stamped.

    bool operator==(const ClipCell&) const = default;
};

/// The editor's brush.
struct BlockClipboard {
    std::array<ClipCell, kClipStride * kClipStride> Cells;  ///< Row by row.
    int Columns = 0;
    int Rows = 0;
    /// While one is set the cells stand in mirrored order, and stamping flips each block too.
    bool HFlip = false;
    bool VFlip = false;

    ClipCell& At(int column, int row) { return Cells[row * kClipStride + column]; }
    const ClipCell& At(int column, int row) const { return Cells[row * kClipStride + column]; }

    bool operator==(const BlockClipboard&) const = default;
};

}  // namespace telvo
