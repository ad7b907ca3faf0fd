#pragma once

#include "graphics/raster.h"
#include "room/room.h"

namespace telvo {

/// Draws a box in each screen in the colour of its scroll value. A room without scroll data gets grey
/// boxes, framed in the colour that all its screens act as. The raster is clipped to the room.
void DrawScrollAreas(const Raster& raster, const Room& room, int tile_size);

}  // namespace telvo
