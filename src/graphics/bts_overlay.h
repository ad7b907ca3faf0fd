#pragma once

#include <memory>
#include <vector>

#include <QImage>
#include <QMargins>

#include "graphics/raster.h"
#include "graphics/stamp.h"
#include "room/level_data.h"

namespace telvo {

/// The marks that tell what a block does, at one tile size. Each is worked out when it is first drawn.
class BTSOverlay {
public:
    /// `special_icons` is the row of 16 x 16 icons. A block whose icon it lacks shows its digits.
    BTSOverlay(const QImage& special_icons, int tile_size);

    /// How far the marks of a block can lie outside it.
    static QMargins Reach(int tile_size);

    int TileSize() const { return tile_size_; }

    /// A slope's diagram, a door's frames, an icon, a box or digits. With `transparent`, the black
    /// pixels of an icon let the block show.
    void DrawBTS(const Raster& raster, QPoint corner, BlockType type, BTSValue value, bool transparent);
    /// The dotted outline of a breakable block that is larger than one cell.
    void DrawBTSBlockSpan(const Raster& raster, QPoint corner, BlockType type, BTSValue value) const;
    /// What shows the blocks of the marked type.
    void DrawTypeMarker(const Raster& raster, QPoint corner) const { type_marker_.Print(raster, corner); }

private:
    struct Mark {
        std::vector<QRgb> Icon;  ///< Empty for most.
        Stamp Lines;
    };

    Mark MakeMark(BlockType type, BTSValue value) const;

    QImage special_icons_;
    int tile_size_;
    std::vector<std::unique_ptr<Mark>> marks_;  ///< By type and value.
    std::vector<Stamp> spans_;                  ///< By value.
    Stamp type_marker_;
};

}  // namespace telvo
