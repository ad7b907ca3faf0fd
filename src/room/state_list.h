#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "rom/rom_image.h"
#include "room/room_header.h"

namespace telvo {

/// The condition of a state: the address of the game's routine that tests it.
enum class TestCode : std::uint16_t {
    Standard = 0xE5E6,
    Door = 0xE5EB,
    TourianBoss = 0xE5FF,
    Events = 0xE612,
    Bosses = 0xE629,
    Morph = 0xE640,
    MorphAndMissiles = 0xE652,
    PowerBombs = 0xE669,
    SpeedBooster = 0xE678,
};

/// What follows a code's digits in the lists, such as " = Events".
QString TestCodeName(TestCode code);

/// The digits and the name.
QString TestCodeText(TestCode code);

/// The codes whose entries are as long as this one's, so that one can replace another in place.
std::vector<TestCode> InterchangeableCodes(TestCode code);

/// When a state applies.
struct StateCondition {
    TestCode Code = TestCode::Standard;
    std::uint8_t Argument = 0;  ///< The event number or the boss bits.

    bool HasArgument() const { return Code == TestCode::Events || Code == TestCode::Bosses; }
    bool operator==(const StateCondition&) const = default;
};

/// Names one state of a room: the n-th with its code.
struct StateChoice {
    TestCode Code = TestCode::Standard;
    int Occurrence = 1;

    /// As the state list shows it: "E612 = Events 2".
    QString Text() const;
    bool operator==(const StateChoice&) const = default;
};

struct StateListEntry {
    StateChoice Choice;
    std::uint8_t Argument = 0;
    PcOffset Offset = 0;        ///< Of this entry.
    PcOffset RecordOffset = 0;  ///< Of its `StateRecord`.

    bool operator==(const StateListEntry&) const = default;
};

/// Appends the entries that follow a room's header, the standard state last. Throws `Error` at a
/// code that cannot be read past; `entries` then holds those before it.
void ReadStateList(const RomImage& image, RoomId room, std::vector<StateListEntry>& entries);

/// The index of a state's entry. Throws `Error` when the room has no such state.
int FindState(const std::vector<StateListEntry>& entries, StateChoice choice);

/// Replaces an entry's condition by one of the `InterchangeableCodes`.
void WriteStateCondition(RomImage& image, const StateListEntry& entry, StateCondition condition);

}  // namespace telvo
