#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "base/prompter.h"
#include "rom/rom_image.h"
#include "room/room_header.h"

namespace telvo {

inline constexpr std::uint8_t kDoorBank = 0x83;

/// Where a door leads.
struct DoorRecord {
    std::uint16_t DestinationRoom = 0;
    std::uint8_t BitFlag = 0;
    std::uint8_t Direction = 0;  ///< 0 right, 1 left, 2 down, 3 up; 4 more with a door cap.
    std::uint8_t CapX = 0;
    std::uint8_t CapY = 0;
    std::uint8_t ScreenX = 0;
    std::uint8_t ScreenY = 0;
    std::uint16_t DistanceFromDoor = 0;
    std::uint16_t ScrollPointer = 0;

    /// 0 when the pointer leads to no room, as in the records that only mark an elevator.
    RoomId Destination() const {
        return PointsIntoRom(DestinationRoom) ? SnesToPc(kRoomBank, DestinationRoom) : 0;
    }

    static constexpr auto Fields(auto& self) {
        return std::tie(self.DestinationRoom, self.BitFlag, self.Direction, self.CapX, self.CapY,
                        self.ScreenX, self.ScreenY, self.DistanceFromDoor, self.ScrollPointer);
    }
    bool operator==(const DoorRecord&) const = default;
};

/// One door of a room. The BTS of a door block is its index among the room's doors.
struct RoomDoor {
    PcOffset Offset = 0;  ///< Of its record.
    DoorRecord Record;
    DoorRecord Stored;  ///< The record as it was last loaded or saved.

    bool operator==(const RoomDoor&) const = default;
};

/// Reads the doors of a table, which ends at the first word that is no pointer, or after 50.
std::vector<RoomDoor> LoadRoomDoors(const RomImage& image, PcOffset table);

/// Points the doors at the records that `table` names now, and drops those that it no longer has.
/// Throws `RomError` for a record that would not lie whole in its bank.
void FollowDoorTable(const RomImage& image, PcOffset table, std::vector<RoomDoor>& doors);

/// Records can share bytes with each other and with other data, so they are saved in two steps: first
/// as they were stored, and after everything else only the bytes that were edited. That way an
/// unedited door undoes nothing.
void SaveStoredDoors(RomImage& image, const std::vector<RoomDoor>& doors);
void SaveDoorEdits(RomImage& image, const std::vector<RoomDoor>& doors);

/// Offers to copy the pointers of `doors` to a new table, and to end it there.
void OfferToMoveDoorTable(RomImage& image, const std::vector<RoomDoor>& doors, PcOffset new_table,
                          Prompter& prompter);

}  // namespace telvo
