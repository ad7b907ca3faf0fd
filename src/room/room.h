#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "room/doors.h"
#include "room/level_data.h"
#include "room/populations.h"
#include "room/room_header.h"
#include "room/state_list.h"
#include "room/state_record.h"

namespace telvo {

/// How the camera may move in one screen. Stored bytes can have other values too.
enum class ScrollValue : std::uint8_t { Red, Blue, Green };

/// How far a load came.
enum class LoadStage {
    Nothing,
    Records,  ///< The header and the state record: enough to repair a wrong pointer.
    Whole,
};

/// One room in one of its states. It is a plain value: copies can be drawn, changed and saved on
/// their own.
struct Room {
    RoomId Id = 0;
    LoadStage Loaded = LoadStage::Nothing;

    /// Its `Width` and `Height` are only a wish until `ApplyHeaderSize`.
    RoomHeaderRecord Header;
    /// The size that the room is laid out in, drawn in and saved with.
    int ScreensWide = 0;
    int ScreensHigh = 0;

    std::vector<StateListEntry> States;  ///< As stored.
    StateChoice Choice;                  ///< Which of them this is.
    StateCondition Condition;            ///< What that entry is saved with.

    /// Everything below is saved where these pointers lead at that time.
    StateRecord CurrentState;
    PcOffset CurrentStateOffset = 0;
    RoomVarRecord CurrentRoomVar;  ///< Only read; its editor writes it.

    LevelData Level;

    /// One for each screen, row by row; empty when the state has no scroll data of its own.
    std::vector<ScrollValue> ScrollValues;
    std::vector<ScrollValue> LoadedScrollValues;

    /// The entry for the door that the room was entered through, and its distance from the first one.
    std::optional<FX1Entry> CurrentFX1;
    /// That entry as stored. One that ends its list with no effects owns only its first word, and the
    /// rest may belong to other data, so a save writes only the bytes that were edited.
    FX1Entry LoadedFX1;
    int FX1DoorOffset = 0;
    PcOffset FX1ListOffset = 0;  ///< Where that list was loaded from; 0 without one.

    std::vector<RoomDoor> RoomDoors;
    PcOffset DoorTableOffset = 0;  ///< Where they were loaded from.

    std::vector<EnemyInstance> EnemyPopulation;
    /// The list as it was last loaded or saved. The game's landing code follows a part of the gunship
    /// only when it no longer stands at that height.
    std::vector<EnemyInstance> StoredEnemyPopulation;
    std::uint8_t EnemyKillCount = 0;
    std::uint8_t EnemyBank = kStandardEnemyBank;
    std::vector<PLMEntry> PLMPopulation;
    std::uint8_t PLMBank = kRoomBank;
    /// A list with no end word in its bank is really other data, and is never written back.
    bool EnemyListIsEndless = false;
    bool PLMListIsEndless = false;

    bool IsWhole() const { return Loaded == LoadStage::Whole; }
    int RoomWidthBlocks() const { return ScreensWide * kScreenBlocks; }
    int RoomHeightBlocks() const { return ScreensHigh * kScreenBlocks; }
    int BlockAt(int column, int row) const { return row * RoomWidthBlocks() + column; }
    bool HasScrollData() const { return !ScrollValues.empty(); }
    bool HasLiquidSurface() const { return CurrentFX1 && CurrentFX1->DoorSelect != FX1Entry::kNoEffects; }

    /// Whether a block is a door block, and the door that it names (null when the room has no such door).
    bool IsDoorBlock(int block) const;
    const RoomDoor* DoorAt(int block) const;

    /// Which of the CRE sets of a patched game the state uses.
    int CRENumber() const;

    /// Gives the room the size in its header. The level data changes only if that is another size,
    /// since it may well be longer than the room.
    void ApplyHeaderSize();

    bool operator==(const Room&) const = default;
};

}  // namespace telvo
