#pragma once

#include "base/bytes.h"
#include "rom/rom_image.h"

// A map group is eight cells of an area map. A saved game remembers which cells were explored only
// for the groups on a list, and the map patch makes the game follow a list that the editor writes.

namespace telvo {

/// How much of Q_AMS_00.bin and of Q_AMS_01.bin the map patch takes.
inline constexpr int kMapPatchCodeSize = 187;
inline constexpr int kMapPatchListSize = 400;

/// A saved game has room for $500 groups. Ceres, which has at least one entry, is never saved.
inline constexpr int kLongestMapGroupList = 0x501;

struct MapGroupsResult {
    bool Saved = false;  ///< False when the list is too long; the image is then as it was.
    int ListLength = 0;
};

/// Lists the groups that are not empty on the maps of areas 0 to 6, and writes the list and its counts.
[[nodiscard]] MapGroupsResult SaveMapGroups(RomImage& image);

/// Writes the patch's code, its list and that list's counts. Throws `Error` when either is too short.
void ApplyMapPatch(RomImage& image, ByteSpan code, ByteSpan list);

}  // namespace telvo
