#pragma once

#include <cstdint>

#include "rom/rom_image.h"

namespace telvo {

/// The known patches that an image carries, and the banks that hackers move.
struct RomFeatures {
    std::uint8_t PLMBank = 0;
    std::uint8_t ScrollPLMBank = 0;
    std::uint8_t TextEngineBank = 0;  ///< 0 without the homemade text engine.
    bool HasRoomVar = false;
    bool LacksMapPatch = false;
};

RomFeatures IdentifyRom(const RomImage& image);

/// The European game keeps everything at other offsets.
bool IsPal(const RomImage& image);

}  // namespace telvo
