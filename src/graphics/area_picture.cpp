/*
 * Paints rooms one by one into a single image that covers the whole map grid. Since pixels are
 * joined by OR, the order in which rooms are added does not matter.
 */
#include "graphics/area_picture.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "game/area_map.h"
#include "graphics/raster.h"

namespace telvo {
namespace {

constexpr int kTileSize = 4;
constexpr int kScreenPixels = kScreenBlocks * kTileSize;

}  // namespace

AreaPicture::AreaPicture(QImage special_icons, ViewOptions options)
    : renderer_(std::move(special_icons)),
      options_(options),
      image_(QSize(kMapColumns, kMapRows) * kScreenPixels, QImage::Format_RGB32) {
    // Overrides the caller's size, as the image and each room's corner are measured with this one.
    options_.TileSize = kTileSize;
    image_.fill(Qt::black);
}

void AreaPicture::Add(const Room& room, const GraphicSheet& sheet) {
    const QPoint corner = QPoint(room.Header.MapX, room.Header.MapY) * kScreenPixels;
    // The picture's bounds, moved into the room's own coordinates, cut off what would land outside
    // the image.
    const QRect seen = RoomRect(room, kTileSize) & image_.rect().translated(-corner);
    const QImage drawing = renderer_.DrawRoom(room, sheet, options_, seen);

    const Raster raster(image_);
    for (int y = 0; y < drawing.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        QRgb* to = raster.At(corner.x(), corner.y() + y);
        std::transform(from, from + drawing.width(), to, to, std::bit_or());
    }
}

}  // namespace telvo
