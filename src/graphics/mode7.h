#pragma once

#include <optional>

#include "base/bytes.h"

namespace telvo {

/// The scenery of the Ceres rooms that turn. The console stores the two parts byte by byte in turns.
struct Mode7Data {
    Bytes TileMap;   ///< One tile number for each of 128 x 128 cells.
    Bytes Graphics;  ///< 256 tiles of one byte for each pixel.
};

/// Nothing when the graphics are too short to be of that kind.
std::optional<Mode7Data> SplitMode7(ByteSpan scenery_graphics);

}  // namespace telvo
