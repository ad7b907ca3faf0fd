#pragma once

#include <cstdint>
#include <tuple>

#include "rom/rom_image.h"

namespace telvo {

/// Where Samus stands when a game is loaded, or at another of the game's fixed starts.
struct LoadStationEntry {
    std::uint16_t RoomPointer = 0;
    std::uint16_t DoorPointer = 0;  ///< To a door that leads into the room.
    std::uint16_t UnknownWord = 0;
    std::uint16_t ScrollX = 0;
    std::uint16_t ScrollY = 0;
    std::uint16_t SamusY = 0;  ///< From the top of the screen.
    std::uint16_t SamusX = 0;  ///< From its middle.

    static constexpr auto Fields(auto& self) {
        return std::tie(self.RoomPointer, self.DoorPointer, self.UnknownWord, self.ScrollX, self.ScrollY,
                        self.SamusY, self.SamusX);
    }
    bool operator==(const LoadStationEntry&) const = default;
};

/// An area's list reaches up to the next area's; 0 when that lies before it.
int LoadStationCount(const RomImage& image, int area);

PcOffset LoadStationOffset(const RomImage& image, int area, int index);

}  // namespace telvo
