#pragma once

#include <cstdint>

#include "rom/rom_image.h"
#include "room/room.h"

namespace telvo {

RoomVarRecord ReadRoomVar(const RomImage& image, std::uint16_t pointer);

/// Changes the RoomVar word of the room's stored state, and nothing else of it. When the word is a
/// pointer, writes the record there.
void WriteRoomVar(RomImage& image, const Room& room, std::uint16_t word, const RoomVarRecord& record);

}  // namespace telvo
