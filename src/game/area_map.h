#pragma once

#include "rom/address.h"

namespace telvo {

/// Where the pause-screen map of an area lies. Brinstar's is stored before Crateria's.
constexpr PcOffset AreaMapOffset(int area) {
    constexpr PcOffset kAreaMapTable = 0x1A8000;  // $B5:8000
    constexpr int kAreaMapSize = 0x1000;
    return kAreaMapTable + (area < 2 ? 1 - area : area) * kAreaMapSize;
}

}  // namespace telvo
