#pragma once

#include <QImage>

#include "graphics/graphic_sheet.h"
#include "graphics/room_renderer.h"
#include "graphics/view_options.h"
#include "room/room.h"

namespace telvo {

/// The rooms of an area side by side, each where its header puts it on the map, at 4 pixels a block.
class AreaPicture {
public:
    /// Starts black. All of `options` count but the tile size.
    AreaPicture(QImage special_icons, ViewOptions options);

    /// Colours are combined by OR, so the black parts of a room hide nothing of another.
    void Add(const Room& room, const GraphicSheet& sheet);

    const QImage& Image() const { return image_; }

private:
    RoomRenderer renderer_;
    ViewOptions options_;
    QImage image_;
};

}  // namespace telvo
