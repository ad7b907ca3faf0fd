/*
 * Copies the bytes of the game's adjustable values into a map keyed by offset, where they are read
 * and changed as numbers or colours until `Write` puts them back. The constructor alone adds
 * entries. `Get` and `Set` look bytes up with `at`, so a value that was not copied throws
 * `std::out_of_range`.
 */
#include "game/game_behavior.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace telvo {
namespace {

// A new table has to be added here too, or its values can be neither read nor set.
std::vector<GameValue> AllValues() {
    std::vector<GameValue> values = {kDisabledStart.Value, kBlueDoorPowerBomb.Value};
    const auto add = [&](const auto& table) {
        // A switch is taken by its base part, so one loop serves both kinds of table.
        for (const BehaviorValue& entry : table) values.push_back(entry.Value);
    };
    add(kStartSwitches);
    add(kStartValues);
    add(kGeneralValues);
    add(kShotLimits);
    add(kNonBeamDamages);
    for (const PickUpRecord& pick_up : kPickUps) {
        values.push_back(pick_up.Amount());
        values.push_back(pick_up.Sound());
    }
    for (int beam = 0; beam < std::ssize(kBeams); ++beam) {
        for (const bool charged : {false, true}) {
            const ProjectileData shot = ProjectileOf(beam, charged);
            for (const std::optional<GameValue> delay : shot.Delays) {
                if (delay) values.push_back(*delay);
            }
            values.push_back(shot.Damage);
        }
    }
    for (const BlendTable& table : {kPowerBombFlashColors, kEyeBeamColors}) {
        // This takes whole records, so the fourth byte of each eye beam colour, which is no
        // intensity, is copied as well.
        for (int i = 0; i < table.Count * table.RecordSize; ++i) values.push_back(ByteAt(table.Offset + i));
    }
    return values;
}

}  // namespace

GameBehavior::GameBehavior(const RomImage& image) {
    for (const GameValue value : AllValues()) {
        for (int i = 0; i < value.Size; ++i) bytes_[value.Offset + i] = image.Byte(value.Offset + i);
    }
    // Every number that is no area's means the same to the game.
    Set(kDisabledStart.Value, std::min(Get(kDisabledStart.Value), kNoDisabledStart));
}

void GameBehavior::Write(RomImage& image) const {
    for (const auto& [offset, byte] : bytes_) image.WriteByte(offset, byte);
}

int GameBehavior::Get(GameValue value) const {
    int number = 0;
    // The low byte comes first: $34 $12 is 0x1234.
    for (int i = 0; i < value.Size; ++i) number |= bytes_.at(value.Offset + i) << 8 * i;
    return number;
}

void GameBehavior::Set(GameValue value, int number) {
    for (int i = 0; i < value.Size; ++i) bytes_.at(value.Offset + i) = std::uint8_t(number >> 8 * i);
}

GameBehavior::Intensities GameBehavior::Color(const BlendTable& table, int index) const {
    Intensities color{};
    for (int part = 0; part < 3; ++part) {
        const int byte = Get(table.Part(index, part));
        // With the flag 0x40, $5F gives 31 and $7F gives 63. A byte below its flag, such as $1F,
        // keeps its low five bits, here 31.
        color[part] = byte >= table.Flags[part] ? byte - table.Flags[part] : byte & 31;
    }
    return color;
}

void GameBehavior::SetColor(const BlendTable& table, int index, Intensities color) {
    // The flag is added again, so a byte that was stored without it gains it here: $1F becomes
    // $5F.
    for (int part = 0; part < 3; ++part) Set(table.Part(index, part), table.Flags[part] + color[part]);
}

}  // namespace telvo
