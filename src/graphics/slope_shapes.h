#pragma once

#include <QImage>

#include "graphics/stamp.h"
#include "room/level_data.h"

namespace telvo {

/// The bits of a slope's BTS.
inline constexpr BTSValue kSlopeShapeBits = 0x1F;
inline constexpr BTSValue kSlopeYellow = 0x20;
inline constexpr BTSValue kSlopeFlippedAcross = 0x40;
inline constexpr BTSValue kSlopeFlippedDown = 0x80;

inline constexpr int kSlopeChooserColumns = 8;

/// The steps of a diagram do not shrink with its cell: it can lie this far from either edge, towards and
/// past the other.
inline constexpr int kLongestSlopeStep = 16;

/// Where a diagram is shown. The room view moves one line of some yellow shapes.
enum class SlopeUse { RoomView, Chooser };

/// The outline that stands for a slope, in a cell of `size` pixels.
Stamp SlopeDiagram(BTSValue value, int size, SlopeUse use);

/// The values `page` to `page` + 63 in 8 rows of 8 cells, 128 x 128 pixels. `page` holds the flip bits.
QImage DrawSlopeChooser(BTSValue page);

}  // namespace telvo
