/*
 * Turns the table of rooms into a plan with states, doors and space for scroll data. PlanRooms
 * first settles what depends on the table alone, including how many doors fit before the next
 * header. It then adds doors in stages, the earlier ones having first claim on that limit: side
 * doors between neighbours, one more for the landing site, hatches, and at last a one-way door for
 * rooms that have none. The order in which doors are added becomes their order in the door table.
 */
#include "room_plan.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include <QRect>

#include "room/state_record.h"

namespace telvo::sample {
namespace {

constexpr RoomId kRoomWithDoorState = 0x79E9F;

std::vector<StateCondition> ChooseConditions(const RoomFacts& room, int& turn) {
    using enum TestCode;
    if (room.Id == kLandingSite) return {{Events, 0x0E}, {PowerBombs}, {Events, 0x00}};
    if (room.Id == kRoomWithDoorState) return {{Door}};

    constexpr std::array<StateCondition, 7> kInTurn = {{{Events, 0x0B},
                                                        {Bosses, 0x01},
                                                        {Morph},
                                                        {MorphAndMissiles},
                                                        {TourianBoss},
                                                        {SpeedBooster},
                                                        {PowerBombs}}};
    std::vector<StateCondition> conditions;
    // Counting from 1 leaves out the standard state, which has no condition. The turn carries on
    // from room to room, so rooms with few states still use different conditions.
    for (int i = 1; i < room.StateCount; ++i) conditions.push_back(kInTurn[turn++ % kInTurn.size()]);
    return conditions;
}

QRect MapCells(const RoomFacts& room) {
    return {room.MapX, room.MapY, room.Width, room.Height};
}

/// Rooms that share their level data must all have the same single door.
Doorway DefaultDoorway(const RoomPlan& room) {
    // The parity of the shared offset decides, so rooms with the same data arrive at the same wall
    // without knowing of each other.
    return room.LevelData % 2 == 0 ? Doorway{Side::Left} : Doorway{Side::Right, {room.Width - 1, 0}};
}

bool CanTake(const RoomPlan& room, Doorway doorway) {
    if (int(room.Doors.size()) >= room.MostDoors) return false;
    if (room.SharesLevelData) return doorway == DefaultDoorway(room);
    return std::ranges::find(room.Doors, doorway, &PlannedDoor::From) == room.Doors.end();
}

/// The door from a room to one that touches it on the right or below.
std::optional<PlannedDoor> DoorBetween(const RoomPlan& from, const RoomPlan& to) {
    if (from.Area != to.Area) return {};
    const QRect here = MapCells(from), there = MapCells(to);
    for (const Side side : {Side::Right, Side::Bottom}) {
        const QPoint step = -Doorway{side}.Inward();
        const QRect border = here.translated(step) & there;
        if (here.intersects(there) || border.isEmpty()) continue;
        const QPoint cell = border.bottomLeft();
        // With a 2 by 2 room at (5, 5) and another at (7, 6), the border cell is (7, 6): the door
        // leaves from screen (1, 1) and arrives at (0, 0).
        return PlannedDoor{
            {side, cell - step - here.topLeft()}, to.Id, {Opposite(side), cell - there.topLeft()}};
    }
    return {};
}

void JoinNeighbors(std::vector<RoomPlan>& rooms, bool hatches) {
    for (RoomPlan& from : rooms) {
        for (RoomPlan& to : rooms) {
            const auto door = DoorBetween(from, to);
            if (!door || door->From.IsHatch() != hatches) continue;
            // Both rooms must accept before either list changes, or a door would lack its way
            // back.
            if (!CanTake(from, door->From) || !CanTake(to, door->To)) continue;
            from.Doors.push_back(*door);
            to.Doors.push_back({door->To, from.Id, door->From});
        }
    }
}

/// A door that leads, one way, to the nearest door that faces it.
PlannedDoor DoorToNearest(const std::vector<RoomPlan>& rooms, const RoomPlan& from, Doorway doorway) {
    PlannedDoor nearest;
    int least = std::numeric_limits<int>::max();
    for (const RoomPlan& to : rooms) {
        for (const PlannedDoor& door : to.Doors) {
            if (to.Id == from.Id || door.From.Wall != Opposite(doorway.Wall)) continue;
            const QPoint way =
                MapCells(to).topLeft() + door.From.Screen - MapCells(from).topLeft() - doorway.Screen;
            // A door in another area counts as 100 cells farther. The strict comparison below
            // keeps the first of equally near doors.
            const int distance = way.manhattanLength() + (to.Area == from.Area ? 0 : 100);
            if (distance < least) {
                least = distance;
                nearest = {doorway, to.Id, door.From};
            }
        }
    }
    return nearest;
}

}  // namespace

QPoint Doorway::Inward() const {
    return std::array<QPoint, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}[int(Wall)];
}

QPoint Doorway::FirstBlock() const {
    // A door at the left of screen (2, 1) starts at (32, 16) + (0, 6) = (32, 22). The table
    // follows the order of Side.
    return Screen * 16 + std::array<QPoint, 4>{{{15, 6}, {0, 6}, {6, 15}, {6, 0}}}[int(Wall)];
}

int RoomPlan::RecordsSize() const {
    // The 2 bytes are the standard test code that ends the list. The sum must match what StateList
    // and MakeStates produce, because the door table's pointer is derived from it.
    int size = kStoredSize<RoomHeaderRecord> + 2 + StateCount * kStoredSize<StateRecord>;
    for (const StateCondition& condition : Conditions) {
        size += condition.Code == TestCode::Door ? 6 : 4 + condition.HasArgument();
    }
    return size;
}

std::vector<RoomPlan> PlanRooms() {
    const std::vector<RoomFacts> table = RoomTable();
    std::vector<RoomPlan> rooms;
    int turn = 0;
    for (const RoomFacts& facts : table) {
        RoomPlan& room = rooms.emplace_back(RoomPlan{facts});
        // The new room is already counted, so rooms.size() is the index of the next row. Rows must
        // be in ascending order of Id.
        room.Space = (rooms.size() < table.size() ? table[rooms.size()].Id : BankEnd(room.Id)) - room.Id;
        room.Conditions = ChooseConditions(room, turn);
        room.SharesLevelData = std::ranges::count(table, room.LevelData, &RoomFacts::LevelData) > 1;

        const int spare = room.Space - room.RecordsSize();
        // Scroll data takes a byte per screen and is kept if two door pointers still fit. A single
        // screen with 3 spare bytes also gets it, with one door; with 4 it gets two doors instead.
        room.HasScrollData = spare - room.Screens() >= 4 || (room.Screens() == 1 && spare == 3);
        room.MostDoors = room.SharesLevelData ? 1 : (spare - room.HasScrollData * room.Screens()) / 2;
    }

    JoinNeighbors(rooms, false);
    RoomPlan& landing_site = rooms.front();
    // The side doors must exist by now, since DoorToNearest looks for one in a right wall.
    landing_site.Doors.push_back(DoorToNearest(rooms, landing_site, {Side::Left}));
    JoinNeighbors(rooms, true);
    for (RoomPlan& room : rooms) {
        if (room.Doors.empty()) room.Doors.push_back(DoorToNearest(rooms, room, DefaultDoorway(room)));
    }
    return rooms;
}

}  // namespace telvo::sample
