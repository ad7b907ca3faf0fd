/*
 * Writes the rooms into the image: painted level data, door records, and for each room one run of
 * header, state list, state records, door table and scroll data. AddRooms places the doors of all
 * rooms before it encodes the first room, because a room needs the pointers of doors that may
 * belong to later ones. The layout is worked out twice, as sizes through RecordsSize and as the
 * bytes themselves, and the two must agree. RoomContents supplies the lists that the states point
 * to.
 */
#include "rooms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/error.h"
#include "free_space.h"
#include "level_painter.h"
#include "parallel.h"
#include "room/doors.h"
#include "room/room.h"
#include "room_contents.h"
#include "room_plan.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

using Pointers = std::vector<std::uint16_t>;

/// One block of level data and the room that it is painted for.
struct Level {
    Slot Where;
    // Points into the vector of plans, which must outlive the levels and keep its size.
    const RoomPlan* Owner = nullptr;
    PaintedLevel Painted;
};

/// A block that is no room's standard one goes to the first state of a room nearby.
std::vector<Level> AssignLevels(const std::vector<RoomPlan>& rooms) {
    constexpr int kLeastBytesPerScreen = 0x60;
    std::vector<Level> levels;
    for (const Slot slot : LevelDataTable()) {
        const RoomPlan* end = rooms.data() + rooms.size();
        const RoomPlan* owner = std::ranges::find(rooms.data(), end, slot.Offset, &RoomPlan::LevelData);
        if (owner == end) {
            // The search starts at the previous owner, so the first block has to be some room's
            // standard one. A room that already owns two blocks is passed over. Four screens need
            // a block of at least 4 * 0x60 = 384 bytes.
            owner = std::find_if(levels.back().Owner, end, [&](const RoomPlan& room) {
                return room.StateCount > 1 && room.Screens() * kLeastBytesPerScreen <= slot.Length &&
                       std::ranges::count(levels, &room, &Level::Owner) <= 1;
            });
        }
        levels.push_back({slot, owner});
    }
    return levels;
}

const Level& LevelOfState(const std::vector<Level>& levels, const RoomPlan& room, bool first_state) {
    const auto other = std::ranges::find_if(levels, [&](const Level& level) {
        return level.Owner == &room && level.Where.Offset != room.LevelData;
    });
    // The extra block is for the first conditional state; a room without one falls back to the
    // standard data.
    if (first_state && other != levels.end()) return *other;
    // The search goes by offset, not by owner, because rooms that share level data have one owner
    // among them.
    return *std::ranges::find(levels, room.LevelData, [](const Level& level) { return level.Where.Offset; });
}

DoorRecord MakeDoor(const PlannedDoor& door, bool with_cap) {
    // The cap belongs to the far side, so it is given in blocks of the destination room.
    const QPoint cap = door.To.FirstCapBlock();
    // Left is 1, so a capped door in the left wall gets direction 1 + 4 = 5.
    return {.DestinationRoom = PcToSnes(door.Destination).Address,
            .Direction = std::uint8_t(int(door.From.Wall) + (with_cap ? 4 : 0)),
            .CapX = std::uint8_t(cap.x()),
            .CapY = std::uint8_t(cap.y()),
            .ScreenX = std::uint8_t(door.To.Screen.x()),
            .ScreenY = std::uint8_t(door.To.Screen.y()),
            .DistanceFromDoor = 0x8000};
}

/// Two of the game's doors, at their places. The first digit of their CapX is not the last of their
/// ScreenX, as it is in the doors that the editor makes.
struct GameDoor {
    RoomId From;
    int Index;
    PcOffset Offset;
    DoorRecord Record;
};
const GameDoor kGameDoors[] = {
    // An elevator: no cap and no distance.
    {0x7AF3F, 1, 0x196F6, {.DestinationRoom = 0xB236, .BitFlag = 0xA0, .Direction = 0x02, .ScreenX = 0x04}},
    {0x7B192,
     0,
     0x19822,
     {.DestinationRoom = 0xA923,
      .Direction = 0x05,
      .CapX = 0xAE,
      .CapY = 0x16,
      .ScreenX = 0x0C,
      .ScreenY = 0x01,
      .DistanceFromDoor = 0x8000}},
};

/// Places a door's record, or gives the place of the game's own where the game has one.
std::uint16_t AddDoor(Stretch& door_records, const RoomPlan& room, int index) {
    const PlannedDoor& door = room.Doors[index];
    const auto* game = std::ranges::find_if(
        kGameDoors, [&](const GameDoor& game) { return game.From == room.Id && game.Index == index; });
    if (game == std::end(kGameDoors)) return door_records.Add(MakeDoor(door, room.HasCRE()));
    // The game's record is used unchanged, so a plan that leads this door elsewhere is reported.
    // The index follows the order in which PlanRooms adds doors, so a change there can end up
    // here.
    if (door.Destination != game->Record.Destination()) {
        throw Error(QString("Door %1 of room %2 no longer leads where the game's does.")
                        .arg(index)
                        .arg(RoomIdText(room.Id)));
    }
    return PcToSnes(game->Offset).Address;
}

/// The camera is free but for the bottom row, and the far corner of a large room is shut off.
std::vector<ScrollValue> ScrollData(const RoomPlan& room) {
    // A room 3 wide and 2 high gets three green screens, then three blue ones, and its top right
    // screen turns red. A room one screen high is all blue.
    std::vector<ScrollValue> values(room.Screens() - room.Width, ScrollValue::Green);
    values.resize(room.Screens(), ScrollValue::Blue);
    if (room.Width > 2 && room.Height > 1) values[room.Width - 1] = ScrollValue::Red;
    return values;
}

std::uint16_t DoorTablePointer(const RoomPlan& room) {
    return PcToSnes(room.Id + room.RecordsSize()).Address;
}

/// The standard state, and then the others in the order of the list.
std::vector<StateRecord> MakeStates(const RoomPlan& room, const std::vector<Level>& levels,
                                    const Pointers& entrances, RoomContents& contents) {
    constexpr std::array<std::uint8_t, 8> kMusicOfArea = {0x09, 0x0F, 0x15, 0x30, 0x1B, 0x1E, 0x2D, 0x00};
    // Scroll data follows the door table, which has 2 bytes per door; AddRooms appends it at this
    // point.
    const int after_doors = DoorTablePointer(room) + 2 * int(room.Doors.size());
    // Without scroll data the pointer field holds 0 for a room one screen high and 1 for a taller
    // one.
    StateRecord state = {.GraphicSet = std::uint8_t(room.GraphicSet),
                         .MusicTrack = kMusicOfArea[room.Area],
                         .MusicControl = 0x05,
                         .ScrollPointer = std::uint16_t(room.HasScrollData ? after_doors : room.Height > 1)};
    std::vector<StateRecord> states;
    // The same record is carried through the loop, so the PLM and FX1 pointers set by Furnish in
    // the first round stay in the further states.
    for (int number = 0; number < room.StateCount; ++number) {
        const Level& level = LevelOfState(levels, room, number == 1);
        state.LevelDataPointer = PcToSnes(level.Where.Offset);
        if (number == 0) {
            contents.Furnish(state, room, level.Painted.StandingPlaces, entrances);
        } else {
            contents.Populate(state, room, level.Painted.StandingPlaces, number);
        }
        states.push_back(state);
    }
    return states;
}

Bytes StateList(const RoomPlan& room, const Pointers& entrances) {
    Bytes list;
    // The standard record comes right after the list and the others follow it up to the door
    // table, so the first of them is found by counting back. With two conditions that is two
    // records before the table.
    int record = DoorTablePointer(room) - int(room.Conditions.size()) * kStoredSize<StateRecord>;
    for (const StateCondition& condition : room.Conditions) {
        Append(list, Encode(condition.Code));
        // The test takes the first door that leads here, and at() throws if there is none.
        if (condition.Code == TestCode::Door) Append(list, Encode(entrances.at(0)));
        if (condition.HasArgument()) list.push_back(condition.Argument);
        Append(list, Encode(std::uint16_t(record)));
        record += kStoredSize<StateRecord>;
    }
    // This code has no pointer after it, since the standard record follows at once.
    Append(list, Encode(TestCode::Standard));
    return list;
}

RoomHeaderRecord MakeHeader(const RoomPlan& room, int index) {
    return {.RoomIndex = std::uint8_t(index),
            .Region = std::uint8_t(room.Area),
            .MapX = std::uint8_t(room.MapX),
            .MapY = std::uint8_t(room.MapY),
            .Width = std::uint8_t(room.Width),
            .Height = std::uint8_t(room.Height),
            .UpScroller = 0x70,
            .DownScroller = 0xA0,
            .SpecialGraphics = std::uint8_t(room.SpecialGraphics),
            .DoorOut = DoorTablePointer(room)};
}

}  // namespace

void AddRooms(RomImage& image) {
    const std::vector<RoomPlan> rooms = PlanRooms();

    std::vector<Level> levels = AssignLevels(rooms);
    // Each call writes just its own level, so levels can be painted side by side. The image is
    // filled afterwards, one stream at a time.
    ForEachInParallel(levels, [](Level& level) { level.Painted = PaintLevel(*level.Owner, level.Where); });
    for (const Level& level : levels) PlaceStream(image, level.Where, level.Painted.Stream);

    Stretch door_records(image, kDoorRecords, kDoorRecordsEnd);
    // These places are fixed, so they are claimed before other doors are added.
    for (const GameDoor& game : kGameDoors) door_records.Keep(game.Offset, game.Record);
    std::map<RoomId, Pointers> exits, entrances;
    for (const RoomPlan& room : rooms) {
        for (int index = 0; index < std::ssize(room.Doors); ++index) {
            const std::uint16_t pointer = AddDoor(door_records, room, index);
            exits[room.Id].push_back(pointer);
            entrances[room.Doors[index].Destination].push_back(pointer);
        }
    }

    RoomContents contents(image);
    std::map<int, int> rooms_in_area;
    for (const RoomPlan& room : rooms) {
        Bytes bytes =
            Encode(MakeHeader(room, rooms_in_area[room.Area]++), StateList(room, entrances[room.Id]),
                   MakeStates(room, levels, entrances[room.Id], contents), exits[room.Id]);
        if (room.HasScrollData) Append(bytes, Encode(ScrollData(room)));
        // Whatever follows a door table ends it, but free space would read as more doors.
        bytes.resize(bytes.size() + std::clamp(room.Space - int(bytes.size()), 0, 2));
        PlaceBytes(image, room.Id, bytes);
    }
    AddGunshipCode(image);
}

// The record is looked for right after the header and one test code, which holds for a room
// without conditions. It is read back from the image, so AddRooms must have written it already.
void EditOnlyState(RomImage& image, RoomId room, const std::function<void(StateRecord&)>& change) {
    const PcOffset offset = room + kStoredSize<RoomHeaderRecord> + kStoredSize<TestCode>;
    auto state = image.Read<StateRecord>(offset);
    change(state);
    image.Write(offset, state);
}

}  // namespace telvo::sample
