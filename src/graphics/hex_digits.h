#pragma once

#include <cstdint>

#include <QPoint>
#include <QRgb>

#include "graphics/stamp.h"

namespace telvo {

/// Writes a byte as two digits that fill the width of a block. They come from a pixel font, because
/// an outline font is a blur at these sizes.
void DrawHexDigits(Stamp& stamp, QPoint corner, std::uint8_t value, int tile_size, QRgb color);

}  // namespace telvo
