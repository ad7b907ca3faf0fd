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
/// The same in one direction only: to the destination's column of screens, or to its row.
void MoveCapToScreenX(DoorRecord& door);
void MoveCapToScreenY(DoorRecord& door);

/// A door through which Samus would enter a room at a block; nothing unless it lies on a screen's edge.
std::optional<DoorRecord> DoorEnteringAt(RoomId room, int column, int row);

}  // namespace telvo
