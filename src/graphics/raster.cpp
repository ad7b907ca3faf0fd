/*
 * Writes clipped rectangles straight into an image's memory; trimming to the clip, the overlap of
 * bounds and image, spares Fill a check for each pixel.
 */
#include "graphics/raster.h"

#include <algorithm>

namespace telvo {

Raster::Raster(QImage& image, QPoint origin, QRect bounds)
    : pixels_(reinterpret_cast<QRgb*>(image.bits())),
      stride_(image.bytesPerLine() / std::ptrdiff_t(sizeof(QRgb))),
      origin_(origin),
      clip_(bounds & QRect(origin, image.size())) {}

void Raster::Fill(QRect rect, QRgb color) const {
    rect &= clip_;
    for (int y = rect.top(); y <= rect.bottom(); ++y) std::fill_n(At(rect.left(), y), rect.width(), color);
}

void Raster::Outline(QRect rect, QRgb color) const {
    // Each edge is clipped by itself, so no line appears along the clip where a box is cut off.
    for (const int y : {rect.top(), rect.bottom()}) Fill({rect.left(), y, rect.width(), 1}, color);
    for (const int x : {rect.left(), rect.right()}) Fill({x, rect.top(), 1, rect.height()}, color);
}

}  // namespace telvo
