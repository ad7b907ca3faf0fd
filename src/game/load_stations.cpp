/*
 * Finds an area's load stations through a table of 16-bit pointers in bank $80. The lists hold
 * 14-byte entries and no stored length, so the distance to the next list gives the count.
 */
#include "game/load_stations.h"

#include <algorithm>

namespace telvo {
namespace {

constexpr PcOffset kLoadStationTable = 0x44B5;  // $80:C4B5, a pointer for each area
constexpr std::uint8_t kLoadStationBank = 0x80;
constexpr int kLastArea = 7;
constexpr int kStationsOfLastArea = 17;

PcOffset ListOffset(const RomImage& image, int area) {
    return SnesToPc(kLoadStationBank, image.Word(kLoadStationTable + 2 * area));
}

}  // namespace

int LoadStationCount(const RomImage& image, int area) {
    // No following list marks the end of this one, so its count is fixed.
    if (area == kLastArea) return kStationsOfLastArea;
    const int length = ListOffset(image, area + 1) - ListOffset(image, area);
    return std::max(0, length / kStoredSize<LoadStationEntry>);
}

PcOffset LoadStationOffset(const RomImage& image, int area, int index) {
    return ListOffset(image, area) + index * kStoredSize<LoadStationEntry>;
}

}  // namespace telvo
