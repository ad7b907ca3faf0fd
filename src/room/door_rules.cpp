/*
 * Works out where a door's cap lies and how far from the door Samus appears, from the way of
 * travel and the destination screen. `TurnDoor` fills in the default values, while the `Follow`
 * functions compare the edited door with `stored` and prefer its values where the two agree. A cap
 * coordinate is a screen number times 16 plus a block within that screen, so most steps replace
 * one part and keep the other. The screen fields must therefore be set before the cap is placed.
 */
#include "room/door_rules.h"

#include <cstdint>

#include "room/level_data.h"

namespace telvo {
namespace {

constexpr int kCapBit = 4;
constexpr std::uint16_t kUsualDistance = 0x8000;
constexpr std::uint16_t kVerticalDistance = 0x01C0;

/// For each `Travel`, the first block of the cap within its screen.
constexpr struct {
    // The entries are indexed by the numeric value of `Travel`, so they must stay in the order
    // Right, Left, Down, Up.
    std::uint8_t Column, Row;
} kCapBlocks[] = {{0x1, 0x6}, {0xE, 0x6}, {0x6, 0x2}, {0x6, 0xD}};

/// The block of a cap within its screen, in a screen of the destination's.
std::uint8_t CapInScreen(std::uint8_t cap, int screen) {
    // Only the block part of the old value survives: cap 0x1E moved to screen 2 becomes 2 * 16 +
    // 14 = 0x2E.
    return std::uint8_t(screen * kScreenBlocks + cap % kScreenBlocks);
}

/// A corner counts as the top or the bottom.
std::optional<Travel> TravelIntoScreen(int column, int row) {
    // The travel points away from the edge, so entering at the top row means going down. Testing
    // rows before columns is what settles the corners.
    if (row == 0) return Travel::Down;
    if (row == kScreenBlocks - 1) return Travel::Up;
    if (column == 0) return Travel::Right;
    if (column == kScreenBlocks - 1) return Travel::Left;
    return std::nullopt;
}

}  // namespace

Travel TravelOf(const DoorRecord& door) {
    // The remainder drops the cap bit: direction 5 gives 1, which is `Left`.
    return Travel(door.Direction % kCapBit);
}

bool HasCap(const DoorRecord& door) {
    return door.Direction >= kCapBit;
}

void SetDirection(DoorRecord& door, Travel travel, bool with_cap) {
    door.Direction = int(travel) + (with_cap ? kCapBit : 0);
}

void TurnDoor(DoorRecord& door, Travel travel, bool with_cap) {
    SetDirection(door, travel, with_cap);
    door.DistanceFromDoor = travel == Travel::Up ? kVerticalDistance : kUsualDistance;
    door.CapX = kCapBlocks[int(travel)].Column;
    door.CapY = kCapBlocks[int(travel)].Row;
    // The table holds blocks within a screen, so the screen part is still missing until this call.
    MoveCapToScreen(door);
}

void MoveCapToScreen(DoorRecord& door) {
    door.CapX = CapInScreen(door.CapX, door.ScreenX);
    door.CapY = CapInScreen(door.CapY, door.ScreenY);
}

void FollowScreenX(DoorRecord& door, const DoorRecord& stored) {
    const bool as_stored = TravelOf(door) == TravelOf(stored) && door.ScreenX == stored.ScreenX;
    // A stored cap may lie in another screen than `ScreenX` names. With a stored `ScreenX` of 1
    // and `CapX` of 0x2E, returning to screen 1 restores screen 2 for the cap.
    door.CapX = CapInScreen(door.CapX, as_stored ? stored.CapX / kScreenBlocks : door.ScreenX);
}

void FollowScreenY(DoorRecord& door, const DoorRecord& stored) {
    const bool as_stored = TravelOf(door) == TravelOf(stored) && door.ScreenY == stored.ScreenY;
    door.CapY = CapInScreen(door.CapY, as_stored ? stored.CapY / kScreenBlocks : door.ScreenY);
}

void FollowTravel(DoorRecord& door, Travel travel, bool with_cap, const DoorRecord& stored) {
    // Only the travel is compared, so adding or removing just the cap keeps the stored place and
    // distance.
    if (travel != TravelOf(stored)) return TurnDoor(door, travel, with_cap);
    SetDirection(door, travel, with_cap);
    door.DistanceFromDoor = stored.DistanceFromDoor;
    door.CapX = stored.CapX;
    door.CapY = stored.CapY;
    // These calls compare the door's travel and screen with the stored ones, so they must come
    // after `SetDirection`. They move the copied cap only if the screen was edited.
    FollowScreenX(door, stored);
    FollowScreenY(door, stored);
}

std::optional<DoorRecord> DoorEnteringAt(RoomId room, int column, int row) {
    const std::optional<Travel> travel = TravelIntoScreen(column % kScreenBlocks, row % kScreenBlocks);
    if (!travel) return std::nullopt;

    DoorRecord door{.DestinationRoom = PcToSnes(room).Address,
                    .ScreenX = std::uint8_t(column / kScreenBlocks),
                    .ScreenY = std::uint8_t(row / kScreenBlocks)};
    TurnDoor(door, *travel, true);
    // Unlike a door that is turned by hand, this one keeps its distance on the way down.
    door.DistanceFromDoor = *travel == Travel::Down ? kVerticalDistance : kUsualDistance;
    return door;
}

}  // namespace telvo
