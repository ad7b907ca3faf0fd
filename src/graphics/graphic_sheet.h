#pragma once

#include <span>
#include <vector>

#include <QImage>
#include <QRect>

#include "graphics/color.h"
#include "graphics/graphic_set.h"
#include "graphics/tiles.h"

namespace telvo {

inline constexpr int kSheetColumns = 32;
inline constexpr int kSheetBlocks = 1024;

/// The 1024 blocks of a graphic set as one picture of 512 x 512 pixels, from which every drawing of a
/// room copies. Pixels of colour 0 are transparent (all bits zero), which makes the sheet its own mask.
class GraphicSheet {
public:
    /// All transparent.
    GraphicSheet();
    /// `without_cre` leaves out the first 256 blocks and moves the others up, as Ceres counts them.
    GraphicSheet(const GraphicSet& set, Brightness brightness, bool without_cre);

    const QImage& Image() const { return image_; }
    /// Where a block lies in the image.
    static QRect Cell(int block);
    /// How many rows of the image hold blocks.
    int RowCount() const { return row_count_; }

    /// The 128 colours, brightened. Those that the set lacks are black.
    std::span<const QRgb> Palette() const { return colors_; }
    /// The 16 of one of its 8 rows.
    std::span<const QRgb> PaletteRow(int row) const;

    /// Whether the set lacked some of what was to be drawn.
    bool IsDamaged() const { return damaged_; }

private:
    void RenderBlock(int cell, const TileTableEntry& entry);

    QImage image_;
    PixelMap tiles_;
    std::vector<QRgb> colors_;
    int row_count_ = kSheetBlocks / kSheetColumns;
    bool damaged_ = false;
};

}  // namespace telvo
