#pragma once

#include <cstdint>
#include <vector>

#include <QPoint>

#include "game_facts.h"
#include "room/state_list.h"

namespace telvo::sample {

/// The room that a newcomer sees first: a plateau under the open sky, and below it the gunship's pad.
inline constexpr RoomId kLandingSite = 0x791F8;

/// The wall that a door is in, numbered like the direction in which it is left.
enum class Side : std::uint8_t { Right, Left, Bottom, Top };

constexpr Side Opposite(Side side) {
    return Side(int(side) ^ 1);
}

/// The place of a door in its room.
struct Doorway {
    Side Wall = Side::Right;
    QPoint Screen;

    bool IsHatch() const { return Wall == Side::Bottom || Wall == Side::Top; }
    /// The step of one block from the wall into the room.
    QPoint Inward() const;
    /// The step from one of its four blocks to the next.
    QPoint Along() const { return IsHatch() ? QPoint(1, 0) : QPoint(0, 1); }
    QPoint FirstBlock() const;
    QPoint FirstCapBlock() const { return FirstBlock() + Inward(); }

    bool operator==(const Doorway&) const = default;
};

struct PlannedDoor {
    Doorway From;
    RoomId Destination = 0;
    Doorway To;
};

/// What a room will have. Its states, door table and scroll data must fit before the next header.
struct RoomPlan : RoomFacts {
    int Space = 0;                           ///< The bytes up to the next header.
    std::vector<StateCondition> Conditions;  ///< Of the states before the standard one.
    bool HasScrollData = false;
    int MostDoors = 0;
    bool SharesLevelData = false;
    std::vector<PlannedDoor> Doors;

    /// The bytes of the header, the state list and the state records.
    int RecordsSize() const;
    bool HasCRE() const { return Area != kCeres || SpecialGraphics == 6; }
};

/// Chooses the states of all rooms, and joins rooms that touch on the map by doors.
std::vector<RoomPlan> PlanRooms();

}  // namespace telvo::sample
