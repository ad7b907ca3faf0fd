#pragma once

#include <optional>

#include "room/room.h"

namespace telvo {

/// How long a state's lists are to be. A list without a count stays as it is.
struct ObjectCounts {
    std::optional<int> Enemies;
    std::optional<int> PLMs;
};

/// Shortens or lengthens the lists. New entries lie near the room's top left corner, with a species or
/// type that only holds the place.
void SyncObjectBoxes(Room& room, ObjectCounts counts);

}  // namespace telvo
