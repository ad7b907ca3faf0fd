#include "room/populations.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "base/rounding.h"
#include "rom/bank_check.h"
#include "room/room.h"

namespace telvo {
namespace {

// The game's code has the height at which the gunship lands built in.
constexpr PcOffset kGunshipCodeMark = 0x112814;                      // $A2:A814, an LDA unless rewritten
constexpr PcOffset kGunshipBrakingHeight = 0x112810;                 // $A2:A810
constexpr PcOffset kGunshipLandingHeights[] = {0x1128AE, 0x1128B3};  // $A2:A8AE, $A2:A8B3

/// What closes a list: its end word, and after an enemy list the kill count.
template <typename Entry>
constexpr int kEndSize = 2;
template <>
constexpr int kEndSize<EnemyInstance> = 3;

/// Reads entries up to the end word and gives the offset after it; nothing when the bank ends first.
template <typename Entry>
std::optional<PcOffset> ReadList(const RomImage& image, PcOffset offset, std::vector<Entry>& entries) {
    const PcOffset bank_end = BankEnd(offset);
    for (; offset + kEndSize<Entry> <= bank_end; offset += kStoredSize<Entry>) {
        if (image.Word(offset) == Entry::kEndWord) return offset + 2;
        if (bank_end < offset + kStoredSize<Entry>) break;
        entries.push_back(image.Read<Entry>(offset));
    }
    return std::nullopt;
}

void WriteList(RomImage& image, const RomImage& before, PcOffset offset, ByteSpan list, const QString& name) {
    CheckFitsBank(image, offset, int(list.size()), name);
    WriteChangedBytes(image, offset, list, before.Span(offset, int(list.size())));
}

PcOffset EnemyListOffset(const Room& room) {
    return SnesToPc(room.EnemyBank, room.CurrentState.EnemyPopulationPointer);
}

PcOffset PLMListOffset(const Room& room) {
    return SnesToPc(room.PLMBank, room.CurrentState.PLMPointer);
}

bool SavesEnemies(const Room& room) {
    return room.CurrentState.EnemyPopulationPointer != 0 && !room.EnemyListIsEndless;
}

bool SavesPLMs(const Room& room) {
    return room.CurrentState.PLMPointer != 0 && !room.PLMListIsEndless;
}

/// The last part of the gunship that stands at another height than it was stored at, if any. The game's
/// slow-down height follows no rule, so an unmoved ship keeps it. Parts are matched in their order among
/// the ship's parts, so that an enemy removed or added before the ship moves none of them.
const EnemyInstance* MovedGunshipPart(const Room& room) {
    std::vector<std::uint16_t> stored_heights;
    for (const EnemyInstance& enemy : room.StoredEnemyPopulation) {
        if (enemy.IsGunshipPart()) stored_heights.push_back(enemy.Y);
    }
    const EnemyInstance* moved = nullptr;
    std::size_t part = 0;
    for (const EnemyInstance& enemy : room.EnemyPopulation) {
        if (!enemy.IsGunshipPart()) continue;
        if (part >= stored_heights.size() || stored_heights[part] != enemy.Y) moved = &enemy;
        ++part;
    }
    return moved;
}

void SaveGunshipHeight(RomImage& image, const EnemyInstance& ship) {
    if (image.ByteOrZero(kGunshipCodeMark) != 0xAD) return;
    const auto height = std::int16_t(ship.Y - 25);
    for (const PcOffset offset : kGunshipLandingHeights) image.WriteWord(offset, height);
    image.WriteWord(kGunshipBrakingHeight, Round(height / 1.5));
}

}  // namespace

void LoadRoomEnemies(const RomImage& image, Room& room) {
    if (room.CurrentState.EnemyPopulationPointer == 0) return;
    const auto end = ReadList(image, EnemyListOffset(room), room.EnemyPopulation);
    room.EnemyListIsEndless = !end;
    if (end) room.EnemyKillCount = image.Byte(*end);
    room.StoredEnemyPopulation = room.EnemyPopulation;
}

void LoadRoomPLMs(const RomImage& image, Room& room) {
    if (room.CurrentState.PLMPointer == 0) return;
    room.PLMListIsEndless = !ReadList(image, PLMListOffset(room), room.PLMPopulation);
}

void SaveRoomEnemies(RomImage& image, const RomImage& before, const Room& room) {
    if (!SavesEnemies(room)) return;
    WriteList(image, before, EnemyListOffset(room),
              Encode(room.EnemyPopulation, EnemyInstance::kEndWord, room.EnemyKillCount), "enemy list");
    if (const EnemyInstance* ship = MovedGunshipPart(room)) SaveGunshipHeight(image, *ship);
}

void SaveRoomPLMs(RomImage& image, const RomImage& before, const Room& room) {
    if (!SavesPLMs(room)) return;
    WriteList(image, before, PLMListOffset(room), Encode(room.PLMPopulation, PLMEntry::kEndWord), "PLM list");
}

void RereadPopulations(const RomImage& image, Room& room) {
    if (SavesEnemies(room)) {
        const PcOffset list = EnemyListOffset(room);
        const int count = int(room.EnemyPopulation.size());
        room.EnemyPopulation = image.ReadArray<EnemyInstance>(list, count);
        room.EnemyKillCount = image.Byte(list + count * kStoredSize<EnemyInstance> + 2);
        room.StoredEnemyPopulation = room.EnemyPopulation;
    }
    if (SavesPLMs(room)) {
        room.PLMPopulation = image.ReadArray<PLMEntry>(PLMListOffset(room), int(room.PLMPopulation.size()));
    }
}

}  // namespace telvo
