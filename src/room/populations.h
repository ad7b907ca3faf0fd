#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "rom/rom_image.h"

namespace telvo {

/// How many enemies, and how many PLMs, get a picture in the room view.
inline constexpr int kMostPictures = 51;

inline constexpr std::uint8_t kStandardEnemyBank = 0xA1;

/// One enemy of a room state.
struct EnemyInstance {
    static constexpr std::uint16_t kEndWord = 0xFFFF;

    std::uint16_t Species = 0;
    std::uint16_t X = 0;  ///< Of its centre, in the room's pixels.
    std::uint16_t Y = 0;
    std::uint16_t Orientation = 0;
    std::uint16_t Special = 0;
    std::uint16_t GfxMode = 0;
    std::uint16_t Speed = 0;
    std::uint16_t Speed2 = 0;

    bool IsGunshipPart() const { return Species == 0xD07F || Species == 0xD0BF; }

    static constexpr auto Fields(auto& self) {
        return std::tie(self.Species, self.X, self.Y, self.Orientation, self.Special, self.GfxMode,
                        self.Speed, self.Speed2);
    }
    bool operator==(const EnemyInstance&) const = default;
};

/// One placed object of a room state: an item, a door cap, a station.
struct PLMEntry {
    static constexpr std::uint16_t kEndWord = 0x0000;

    std::uint16_t Type = 0;
    std::uint8_t X = 0;  ///< In blocks.
    std::uint8_t Y = 0;
    std::uint16_t Parameter = 0;

    static constexpr auto Fields(auto& self) { return std::tie(self.Type, self.X, self.Y, self.Parameter); }
    bool operator==(const PLMEntry&) const = default;
};

struct Room;

/// These read the list at the state's pointer into the room. A pointer of 0 means that there is none.
void LoadRoomEnemies(const RomImage& image, Room& room);
void LoadRoomPLMs(const RomImage& image, Room& room);

/// These write the room's list at the state's pointer, over whatever followed a shorter one. Only the
/// bytes that differ from `before`, the image before the save wrote its edits, are written.
void SaveRoomEnemies(RomImage& image, const RomImage& before, const Room& room);
void SaveRoomPLMs(RomImage& image, const RomImage& before, const Room& room);

/// Takes into the room's lists what the rest of a save wrote into their bytes, so that the next save
/// does not undo it.
void RereadPopulations(const RomImage& image, Room& room);

}  // namespace telvo
