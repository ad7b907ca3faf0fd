#pragma once

#include <cstdint>
#include <optional>

#include "base/prompter.h"
#include "room/room.h"

namespace telvo {

/// The pointers of a state, and the one of its room's header.
struct StatePointerSet {
    SnesAddress LevelData;
    std::uint16_t FX1 = 0;  ///< To the first entry of the list.
    std::uint16_t EnemyPop = 0;
    std::uint16_t EnemySet = 0;
    std::uint16_t Scroll = 0;
    std::uint16_t RoomVar = 0;
    std::uint16_t FX2 = 0;
    std::uint16_t PLM = 0;
    std::uint16_t BGData = 0;
    std::uint16_t Layer1_2 = 0;
    std::uint16_t DoorOut = 0;

    bool operator==(const StatePointerSet&) const = default;
};

StatePointerSet StatePointers(const Room& room);

/// Why a room cannot be given these pointers; nothing when it can.
std::optional<Prompt> ObjectionToPointers(const StatePointerSet& pointers, const Room& room,
                                          const RomImage& image);

/// The room with other pointers, ready for a save that takes its data along.
Room Repointed(Room room, const StatePointerSet& pointers);

}  // namespace telvo
