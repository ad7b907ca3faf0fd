#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "free_space.h"
#include "game/load_stations.h"
#include "room/doors.h"
#include "room/state_record.h"
#include "rooms.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr PcOffset kLoadStationTable = 0x44B5;  // $80:C4B5
constexpr PcOffset kLoadStationLists = 0x44C5;  // $80:C4C5
constexpr PcOffset kRoomVar = 0x7000;           // $80:F000
constexpr PcOffset kRoomVarMark = 0x16B20;      // $82:EB20

/// It has only the standard state.
constexpr RoomId kRoomWithRoomVar = 0x7957D;

/// The first doors into an area's rooms; where there are too few, the rest of the list is unused.
std::vector<LoadStationEntry> ChooseStations(const RomImage& image, int area, std::size_t count) {
    std::vector<LoadStationEntry> stations;
    for (PcOffset offset = kDoorRecords; image.Word(offset) != 0xFFFF; offset += kStoredSize<DoorRecord>) {
        const auto door = image.Read<DoorRecord>(offset);
        if (image.Read<RoomHeaderRecord>(door.Destination()).Region != area) continue;
        if (std::ranges::count(stations, door.DestinationRoom, &LoadStationEntry::RoomPointer) > 0) continue;
        stations.push_back({.RoomPointer = door.DestinationRoom,
                            .DoorPointer = PcToSnes(offset).Address,
                            .ScrollX = std::uint16_t(door.ScreenX << 8),
                            .ScrollY = std::uint16_t(door.ScreenY << 8),
                            .SamusY = 0x0098,
                            .SamusX = 0xFFE0});
    }
    stations.resize(count);
    return stations;
}

void AddLoadStations(RomImage& image) {
    constexpr std::array kCountOfArea = {19, 19, 23, 18, 20, 18, 17, 17};
    Stretch lists(image, kLoadStationLists, kRoomVar);
    for (int area = 0; area < std::ssize(kCountOfArea); ++area) {
        Place(image, kLoadStationTable + 2 * area,
              lists.Add(ChooseStations(image, area, kCountOfArea[area])));
    }
}

void AddRoomVar(RomImage& image) {
    Place(image, kRoomVarMark, std::uint8_t(0x20));
    // Dark green and without a fade; runs $80:F100 once.
    Place(image, kRoomVar, RoomVarRecord{.MultiVar1 = 0x0A10, .CodeBankVar = 0x0580, .CodePointer = 0xF100});
    EditOnlyState(image, kRoomWithRoomVar,
                  [](StateRecord& state) { state.RoomVarPointer = PcToSnes(kRoomVar).Address; });
}

}  // namespace

/// The load stations and a RoomVar record.
void AddRoomTables(RomImage& image) {
    AddLoadStations(image);
    AddRoomVar(image);
}

}  // namespace telvo::sample
