#pragma once

#include <span>
#include <vector>

#include <QImage>
#include <QPoint>

#include "graphics/graphic_sheet.h"
#include "room/level_data.h"

namespace telvo {

/// The 16 x 16 pixels at `corner` of a premultiplied image as a square of `size`, row by row. They are
/// averaged when it is smaller, and repeated when it is larger.
std::vector<QRgb> ScaleCell(const QImage& image, QPoint corner, int size);

/// The blocks of a sheet at one tile size. Each is scaled and flipped when it is first asked for.
class ScaledBlocks {
public:
    /// Keeps what has been scaled if sheet and size are those of the last call.
    void Use(const GraphicSheet& sheet, int tile_size);

    /// Premultiplied pixels, row by row.
    std::span<const QRgb> Block(BlockWord word);
    /// As many pixels, all transparent.
    std::span<const QRgb> Blank() const { return blank_; }

private:
    QImage sheet_;
    int tile_size_ = 0;
    std::vector<std::vector<QRgb>> blocks_;  ///< By number and flips.
    std::vector<QRgb> blank_;
};

}  // namespace telvo
