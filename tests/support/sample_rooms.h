#pragma once

#include "rom/address.h"
#include "room/room_header.h"

/// The landmarks of the sample image. What is said of a room holds for its standard state.
namespace telvo::sample {

inline constexpr int kRoomCount = 263;

/// 9 x 5 with layer 2 and five doors. Its states are Events, Power Bombs, Events and the standard
/// one, and its first three enemies are the gunship. Door 4 lies in view, at column 0, rows 6 to 9.
inline constexpr RoomId kFirstRoom = 0x791F8;
/// 1 x 1, one state, no layer 2; scroll data, water, two enemies, an item and a door cap. Door 0
/// (column 15, rows 6 to 9) leads to 7957D, and door 1 (row 15, columns 6 to 9) to 794CC.
inline constexpr RoomId kSmallRoom = 0x795A8;
/// 2 x 2, one state; scroll data, FX1, two doors, three enemies and two PLMs.
inline constexpr RoomId kRoomWithLayer2 = 0x7A408;
/// 5 x 10 with layer 2.
inline constexpr RoomId kLargestRoom = 0x79D19;

// Rooms whose first state has each code.
inline constexpr RoomId kRoomWithDoorState = 0x79E9F;
inline constexpr RoomId kRoomWithTourianBossState = 0x79A44;
inline constexpr RoomId kRoomWithEventsState = 0x79F11;
inline constexpr RoomId kRoomWithBossesState = 0x79F64;
inline constexpr RoomId kRoomWithMorphState = 0x7A521;
inline constexpr RoomId kRoomWithMorphAndMissilesState = 0x7A59F;
inline constexpr RoomId kRoomWithPowerBombsState = 0x797B5;
inline constexpr RoomId kRoomWithSpeedBoosterState = 0x7975C;
/// Its first state, Speed Booster, has other level data than the standard one.
inline constexpr RoomId kRoomWithTwoLevels = 0x7B283;

/// The scroll pointer is 0000.
inline constexpr RoomId kRoomWithoutScrollData = 0x79D9C;
/// The scroll pointer is 0001.
inline constexpr RoomId kRoomWithAllGreenScrolls = 0x795FF;

/// The FX1 list is the word FFFF, and the next room's follows at once.
inline constexpr RoomId kRoomWithEmptyFX1 = 0x79461;
/// The FX1 pointer is 0000.
inline constexpr RoomId kRoomWithoutFX1 = 0x793D5;
/// Lava through door 4 of `kFirstRoom`, acid through its door 2, and water through any other.
inline constexpr RoomId kRoomWithDoorFX1 = 0x792B3;
/// The door of `kFirstRoom` that selects the second of those entries, and its record.
inline constexpr int kDoorToSecondFX1 = 2;
inline constexpr PcOffset kDoorRecordToSecondFX1 = 0x18C16;

/// Doors that the game stores with a cap outside their destination screen, each at the game's place:
/// door 1 of the first room, an elevator, is B236 A0 02 00 00 04 00 0000 0000, and door 0 of the second is
/// A923 00 05 AE 16 0C 01 8000 0000.
inline constexpr RoomId kRoomWithElevatorDoor = 0x7AF3F;
inline constexpr PcOffset kElevatorDoorRecord = 0x196F6;
inline constexpr RoomId kRoomWithStrayCap = 0x7B192;
inline constexpr PcOffset kStrayCapDoorRecord = 0x19822;

/// The population is three bytes long, and the next room's follows at once.
inline constexpr RoomId kRoomWithoutEnemies = 0x793D5;
/// These two have the same block of level data.
inline constexpr RoomId kRoomsSharingLevelData[] = {0x793D5, 0x7A184};
/// 2 x 1, with the level data of three screens.
inline constexpr RoomId kRoomWithLongLevelData = 0x793AA;
/// 2 x 1, with an empty PLM list.
inline constexpr RoomId kCeresRoomWithoutCRE = 0x7DF8D;
/// It uses graphic set 27, which cannot reach the CRE's tiles.
inline constexpr RoomId kRoomWithoutCRETiles = 0x7A59F;
/// Its graphic set, 20, is long enough to hold Mode 7 data.
inline constexpr RoomId kMode7Room = 0x7E0B5;

/// Its background is one page long, and the next one's stream follows at once.
inline constexpr RoomId kRoomWithBackground = 0x7A75D;
inline constexpr PcOffset kBackgroundMap = 0x1CA634;
/// The one-page background of Maridia's rooms. The long one below follows it at once.
inline constexpr PcOffset kBackgroundBeforeLongOne = 0x1CA8B5;
/// Its background is two pages long, and free space follows.
inline constexpr RoomId kRoomWithLongBackground = 0x7DAAE;
inline constexpr PcOffset kLongBackgroundMap = 0x1CA9AB;

/// Its RoomVar pointer is F000, and the record there is 0A10 0000 0000 0000 0580 F100.
inline constexpr RoomId kRoomWithRoomVar = 0x7957D;

// Free space, up to the end of each bank.
inline constexpr PcOffset kFreeSpaceInBank83 = 0x1F000;
inline constexpr PcOffset kFreeSpaceInBank8F = 0x7F000;
inline constexpr PcOffset kFreeSpaceInBankA1 = 0x10F000;
inline constexpr PcOffset kFreeSpaceInBankB4 = 0x1A7800;
inline constexpr PcOffset kFreeSpaceAfterLevelData = 0x27322E;

}  // namespace telvo::sample
