#pragma once

#include <functional>

#include "base/bytes.h"

// Pictures as the console's tiles.

namespace telvo::sample {

/// The colour of each pixel of a picture.
using Picture = std::function<int(int x, int y)>;

/// Cuts a picture into tiles, `columns` to a row. Tiles of 2 or 4 bits are planar, those of 8 linear.
Bytes CutIntoTiles(const Picture& picture, int columns, int tile_count, int bits_per_pixel);

/// A banded planet among stars that fills a square of `size` pixels, in the colours 0 to 15.
int PlanetPixel(int x, int y, int size);

/// Video memory for Mode 7, with a planet in the tiles from `first_tile` on.
Bytes Mode7Planet(int first_tile);

}  // namespace telvo::sample
