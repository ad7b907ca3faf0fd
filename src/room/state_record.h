#pragma once

#include <cstdint>
#include <tuple>

#include "rom/address.h"

namespace telvo {

inline constexpr std::uint8_t kRoomVarBank = 0x80;
inline constexpr std::uint8_t kFX1Bank = 0x83;
inline constexpr std::uint8_t kEnemySetBank = 0xB4;

/// Where the data of one state of a room lies.
struct StateRecord {
    SnesAddress LevelDataPointer;
    std::uint8_t GraphicSet = 0;  ///< Counted from 0; the user counts from 1.
    std::uint8_t MusicTrack = 0;
    std::uint8_t MusicControl = 0;
    std::uint16_t FX1Pointer = 0;  ///< To the first entry of the list.
    std::uint16_t EnemyPopulationPointer = 0;
    std::uint16_t EnemySetPointer = 0;
    std::uint16_t Layer2Scroll = 0;
    std::uint16_t ScrollPointer = 0;  ///< Without data of its own, 0 makes all screens blue, else green.
    std::uint16_t RoomVarPointer = 0;
    std::uint16_t FX2Pointer = 0;
    std::uint16_t PLMPointer = 0;
    std::uint16_t BGDataPointer = 0;
    std::uint16_t Layer1_2Pointer = 0;

    static constexpr auto Fields(auto& self) {
        return std::tie(self.LevelDataPointer, self.GraphicSet, self.MusicTrack, self.MusicControl,
                        self.FX1Pointer, self.EnemyPopulationPointer, self.EnemySetPointer, self.Layer2Scroll,
                        self.ScrollPointer, self.RoomVarPointer, self.FX2Pointer, self.PLMPointer,
                        self.BGDataPointer, self.Layer1_2Pointer);
    }
    bool operator==(const StateRecord&) const = default;
};

/// The settings of a state that the RoomVar patch adds to the game.
struct RoomVarRecord {
    std::uint16_t MultiVar1 = 0;
    std::uint16_t MultiVar2 = 0;
    std::uint16_t ItemVar = 0;
    std::uint16_t TextVar = 0;
    std::uint16_t CodeBankVar = 0;
    std::uint16_t CodePointer = 0;

    int CRESet() const { return MultiVar1 & 0x0F; }
    bool UsesAlternateEnemyBank() const { return MultiVar1 & 0x20; }

    static constexpr auto Fields(auto& self) {
        return std::tie(self.MultiVar1, self.MultiVar2, self.ItemVar, self.TextVar, self.CodeBankVar,
                        self.CodePointer);
    }
    bool operator==(const RoomVarRecord&) const = default;
};

/// The liquid and the effects of a state when it is entered through one door, or through any.
struct FX1Entry {
    static constexpr std::uint16_t kAnyDoor = 0x0000;
    /// The list is this word alone, and the bytes after it belong to other data.
    static constexpr std::uint16_t kNoEffects = 0xFFFF;

    std::uint16_t DoorSelect = 0;
    std::uint16_t SurfaceStart = 0;  ///< In pixels from the room's top.
    std::uint16_t SurfaceNew = 0;
    std::uint16_t SurfaceSpeed = 0;
    std::uint8_t SurfaceDelay = 0;
    std::uint8_t Layer3Type = 0;
    std::uint8_t ABlend = 0;
    std::uint8_t BBlend = 0;
    std::uint8_t CBits = 0;
    std::uint8_t PaletteFXBits = 0;
    std::uint8_t AnimateTileBits = 0;
    std::uint8_t PaletteBlend = 0;

    bool EndsList() const { return DoorSelect == kAnyDoor || DoorSelect == kNoEffects; }

    static constexpr auto Fields(auto& self) {
        return std::tie(self.DoorSelect, self.SurfaceStart, self.SurfaceNew, self.SurfaceSpeed,
                        self.SurfaceDelay, self.Layer3Type, self.ABlend, self.BBlend, self.CBits,
                        self.PaletteFXBits, self.AnimateTileBits, self.PaletteBlend);
    }
    bool operator==(const FX1Entry&) const = default;
};

}  // namespace telvo
