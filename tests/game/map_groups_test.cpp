/*
 * Checks how painted map cells become the list of groups at 0xF800 and the seven counts at 0x8131,
 * and how a patch fills the same two places from files. SaveMapGroups reads the maps and writes
 * both, or nothing if the list grows too long.
 */
#include "game/map_groups.h"

#include <cstdint>
#include <vector>

#include <gmock/gmock.h>

#include "base/error.h"
#include "support/byte_checks.h"

namespace telvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Indexed by area, not sorted by address: area 0 lies behind area 1.
constexpr PcOffset kMaps[] = {0x1A9000, 0x1A8000, 0x1AA000, 0x1AB000, 0x1AC000, 0x1AD000, 0x1AE000, 0x1AF000};

/// An image whose maps hold only the empty tile, in a palette and with flips.
RomImage EmptyMaps() {
    RomImage image{Bytes(0x1B0000, 0x55)};
    image.Write(0x1A8000, std::vector<std::uint16_t>(8 * 2048, 0xCD1F));
    return image;
}

void Paint(RomImage& image, int area, int cell) {
    image.WriteWord(kMaps[area] + 2 * cell, 0x0C25);
}

TEST(MapGroups, ListsThePaintedGroupsAndOneForAnAreaWithout) {
    RomImage image = EmptyMaps();
    Paint(image, 0, 7 * 8);
    Paint(image, 0, 7 * 8 + 1);
    Paint(image, 0, 2047);
    Paint(image, 1, 1024);
    for (const int group : {1, 2, 3}) Paint(image, 3, group * 8 + 7);
    Paint(image, 6, 0x2D * 8);
    Paint(image, 7, 8);
    const Bytes before = image.File();

    const MapGroupsResult result = SaveMapGroups(image);
    EXPECT_TRUE(result.Saved);
    // Each count is stored less one, so the two groups of area 0 (07 and FF) give 01. Cells 56 and
    // 57 share group 7, which is listed once. Areas 2, 4 and 5 are unpainted and get a single 00.
    // The eighth map is painted but adds nothing.
    EXPECT_EQ(Differences(before, image.File()),
              "008131: 01 00 00 02 00 00 00; 00F800: 07 FF 80 00 01 02 03 00 00 2D");
}

TEST(MapGroups, SavesTheLongestListAndNoLonger) {
    RomImage image = EmptyMaps();
    // With the one entry of Ceres, these are 1281.
    for (int group = 0; group < 1279; ++group) Paint(image, group / 256, group % 256 * 8);
    Paint(image, 5, 9 * 8);

    MapGroupsResult result = SaveMapGroups(image);
    EXPECT_TRUE(result.Saved);
    EXPECT_EQ(result.ListLength, 1281);
    EXPECT_EQ(HexText(image.Span(0x8131, 7)), "FF FF FF FF FE 00 00");
    EXPECT_EQ(HexText(image.Span(0xF800 + 1277, 5)), "FD FE 09 00 55");

    // Cell 2047 is in group 255, the one group of area 4 still unpainted, so the list grows by
    // one.
    Paint(image, 4, 2047);
    const Bytes before = image.File();
    result = SaveMapGroups(image);
    EXPECT_FALSE(result.Saved);
    EXPECT_EQ(result.ListLength, 1282);
    EXPECT_EQ(Differences(before, image.File()), "");
}

TEST(MapPatch, TakesOnlyItsBlocksFromTheFiles) {
    const auto file = [](int block) {
        Bytes bytes(block + 1);
        bytes[0] = 1;
        bytes[block - 1] = 2;
        // This byte lies just past the block, and a 03 in the result would show that too much was
        // copied.
        bytes[block] = 3;
        return bytes;
    };
    const Bytes blank(0x10000);
    RomImage image(blank);
    ApplyMapPatch(image, file(187), file(400));
    EXPECT_EQ(Differences(blank, image.File()),
              "008131: 50 50 50 20 50 20 10; 0082E4: 01; 00839E: 02; 00F800: 01; 00F98F: 02");
}

TEST(MapPatch, RefusesShortFiles) {
    const Bytes blank(0x10000);
    RomImage image(blank);
    EXPECT_THAT([&] { ApplyMapPatch(image, Bytes(186, 1), Bytes(400, 1)); },
                ThrowsMessage<Error>(HasSubstr("Q_AMS_00.bin")));
    EXPECT_THAT([&] { ApplyMapPatch(image, Bytes(187, 1), Bytes(399, 1)); },
                ThrowsMessage<Error>(HasSubstr("Q_AMS_01.bin")));
    // The second call had a complete first file, so both lengths must be checked before anything
    // is written.
    EXPECT_EQ(Differences(blank, image.File()), "");
}

}  // namespace
}  // namespace telvo
