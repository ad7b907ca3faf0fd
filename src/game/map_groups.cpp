/*
 * Decides which map groups a saved game remembers, by writing one list of group numbers and a
 * count for each area. SaveMapGroups builds both from the area maps, joining the areas' lists in
 * order so that the counts alone tell where each begins. ApplyMapPatch fills the same two places
 * from supplied data and adds the code.
 */
#include "game/map_groups.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/error.h"
#include "game/area_map.h"

namespace telvo {
namespace {

constexpr PcOffset kMapGroupCounts = 0x8131;  // $81:8131
constexpr PcOffset kMapPatchCode = 0x82E4;    // $81:82E4
constexpr PcOffset kMapGroupList = 0xF800;    // $81:F800

constexpr int kListedAreas = 7;
constexpr int kGroupsPerArea = 256;

/// For each area, its number of groups less one.
using MapGroupCounts = std::array<std::uint8_t, kListedAreas>;
constexpr MapGroupCounts kMapPatchCounts = {0x50, 0x50, 0x50, 0x20, 0x50, 0x20, 0x10};

using MapGroup = std::array<TilemapWord, 8>;

bool IsEmpty(const MapGroup& group) {
    return std::ranges::all_of(group, [](TilemapWord word) { return MapCell{word}.Tile() == kEmptyMapTile; });
}

// Returns the numbers of the area's groups that hold at least one drawn cell, in rising order.
// With 256 groups, each number fits in a byte.
Bytes ListedGroups(const RomImage& image, int area) {
    const auto groups = image.ReadArray<MapGroup>(AreaMapOffset(area), kGroupsPerArea);
    Bytes listed;
    for (int group = 0; group < kGroupsPerArea; ++group) {
        if (!IsEmpty(groups[group])) listed.push_back(std::uint8_t(group));
    }
    // A count cannot say "none", and without an entry the game would take the next area's first.
    if (listed.empty()) listed.push_back(0);
    return listed;
}

}  // namespace

MapGroupsResult SaveMapGroups(RomImage& image) {
    MapGroupCounts counts{};
    Bytes list;
    for (int area = 0; area < kListedAreas; ++area) {
        const Bytes groups = ListedGroups(image, area);
        // The list is never empty here, and a full one of 256 groups gives 255, which still fits.
        counts[area] = std::uint8_t(groups.size() - 1);
        Append(list, groups);
    }

    const bool fits = list.size() <= kLongestMapGroupList;
    if (fits) {
        image.Write(kMapGroupCounts, counts);
        image.WriteBytes(kMapGroupList, list);
    }
    return {.Saved = fits, .ListLength = int(list.size())};
}

void ApplyMapPatch(RomImage& image, ByteSpan code, ByteSpan list) {
    // Both sizes are checked before the first write, so a short file leaves the image unchanged.
    if (code.size() < kMapPatchCodeSize) throw Error("Q_AMS_00.bin is too short to be the map patch's code.");
    if (list.size() < kMapPatchListSize) throw Error("Q_AMS_01.bin is too short to be the map patch's list.");

    image.Write(kMapGroupCounts, kMapPatchCounts);
    image.WriteBytes(kMapPatchCode, code.first(kMapPatchCodeSize));
    image.WriteBytes(kMapGroupList, list.first(kMapPatchListSize));
}

}  // namespace telvo
