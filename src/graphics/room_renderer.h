#pragma once

#include <optional>

#include <QImage>
#include <QRect>

#include "graphics/bts_overlay.h"
#include "graphics/graphic_sheet.h"
#include "graphics/raster.h"
#include "graphics/scaled_blocks.h"
#include "graphics/view_options.h"
#include "room/room.h"

namespace telvo {

/// The whole of a room in pixels, from (0, 0).
QRect RoomRect(const Room& room, int tile_size);

/// The pixels of one block.
QRect BlockRect(const Room& room, int block, int tile_size);

/// All that must be drawn again when the blocks in a rectangle of pixels change: their marks reach
/// into their neighbours.
QRect WithMarks(QRect blocks, int tile_size);

/// Draws any rectangle of a room: its layers, then the overlays. Enemies and PLMs are left to the view.
/// The pixels are those of the same rectangle in a drawing of the whole room, and black outside it.
///
/// It keeps the blocks and marks that it has scaled, and notices another sheet or tile size by itself.
class RoomRenderer {
public:
    /// `special_icons` is the strip in bts_special.gif.
    explicit RoomRenderer(QImage special_icons);

    /// `area` is in pixels at the options' tile size. The image is `Format_RGB32`.
    QImage DrawRoom(const Room& room, const GraphicSheet& sheet, const ViewOptions& options, QRect area);
    /// The same into the top left corner of `buffer`, which is replaced only when it is too small or
    /// has another format. The rest of a larger one is left as it is.
    void DrawRoom(const Room& room, const GraphicSheet& sheet, const ViewOptions& options, QRect area,
                  QImage& buffer);

private:
    void DrawLayers(const Raster& raster, const Room& room, const ViewOptions& options);
    void DrawMarks(const Raster& raster, const Room& room, const ViewOptions& options);

    QImage special_icons_;
    ScaledBlocks blocks_;
    std::optional<BTSOverlay> overlay_;
};

}  // namespace telvo
