#pragma once

#include <optional>

#include "room/doors.h"

// The values that the game's own doors have for each way through them.

namespace telvo {

/// Where Samus is going: the low two bits of a door's direction.
enum class Travel { Right, Left, Down, Up };

Travel TravelOf(const DoorRecord& door);
/// Whether a door cap closes behind Samus.
bool HasCap(const DoorRecord& door);

void SetDirection(DoorRecord& door, Travel travel, bool with_cap);
/// Sets the direction, and with it the place of the cap and the distance at which Samus appears.
void TurnDoor(DoorRecord& door, Travel travel, bool with_cap);
/// Moves the cap to the same block of the destination screen.
void MoveCapToScreen(DoorRecord& door);

// Many of the game's doors have their caps elsewhere than these rules put them. So a door edited back to the
// way and the screen that it is `stored` with gets its stored cap and distance back.

/// Moves the cap to the destination's column of screens.
void FollowScreenX(DoorRecord& door, const DoorRecord& stored);
/// Moves the cap to the destination's row of screens.
void FollowScreenY(DoorRecord& door, const DoorRecord& stored);
/// Turns the door as `TurnDoor` does.
void FollowTravel(DoorRecord& door, Travel travel, bool with_cap, const DoorRecord& stored);

/// A door through which Samus would enter a room at a block; nothing unless it lies on a screen's edge.
std::optional<DoorRecord> DoorEnteringAt(RoomId room, int column, int row);

}  // namespace telvo
