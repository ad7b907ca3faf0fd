#pragma once

#include <array>
#include <cstdint>
#include <tuple>

#include <QString>

#include "base/hex.h"
#include "rom/address.h"

namespace telvo {

/// Room headers, states, door tables and scroll data.
inline constexpr std::uint8_t kRoomBank = 0x8F;

/// A room is named by the offset of its header.
using RoomId = PcOffset;

inline QString RoomIdText(RoomId room) {
    return PadHex(room, 5);
}

inline constexpr std::array kAreaNames = {"CRATERIA", "BRINSTAR", "NORFAIR", "WRECKED SHIP",
                                          "MARIDIA",  "TOURIAN",  "CERES",   "DEBUG"};
inline constexpr int kCeres = 6;

/// An area that the game does not have goes by its two digits.
inline QString AreaName(int area) {
    return area < int(kAreaNames.size()) ? kAreaNames[area] : PadHex(area, 2);
}

struct RoomHeaderRecord {
    std::uint8_t RoomIndex = 0;
    std::uint8_t Region = 0;
    std::uint8_t MapX = 0;
    std::uint8_t MapY = 0;
    std::uint8_t Width = 0;  ///< In screens, like the height.
    std::uint8_t Height = 0;
    std::uint8_t UpScroller = 0;
    std::uint8_t DownScroller = 0;
    std::uint8_t SpecialGraphics = 0;
    std::uint16_t DoorOut = 0;  ///< Points to the table of door pointers.

    /// Most rooms of Ceres do without the CRE, and count their own blocks from 0.
    bool IsCeresWithoutCRE() const { return Region == kCeres && SpecialGraphics != 6; }

    static constexpr auto Fields(auto& self) {
        return std::tie(self.RoomIndex, self.Region, self.MapX, self.MapY, self.Width, self.Height,
                        self.UpScroller, self.DownScroller, self.SpecialGraphics, self.DoorOut);
    }
    bool operator==(const RoomHeaderRecord&) const = default;
};

}  // namespace telvo
