#pragma once

#include <functional>

#include "rom/rom_image.h"
#include "room/room_header.h"
#include "room/state_record.h"

// For the content that is added to the rooms once they are in the image.

namespace telvo::sample {

/// The doors of all rooms lie back to back in this stretch. It starts where the game's own records that
/// the sample keeps at their places fall on whole records.
inline constexpr PcOffset kDoorRecords = 0x18BFE;     // $83:8BFE
inline constexpr PcOffset kDoorRecordsEnd = 0x1ABF0;  // $83:ABF0

/// Changes the stored state of a room that has only the standard one.
void EditOnlyState(RomImage& image, RoomId room, const std::function<void(StateRecord&)>& change);

}  // namespace telvo::sample
