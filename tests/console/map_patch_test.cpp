/*
 * Runs the map patch's code on the emulated console, to see which explored parts of the map
 * survive saving and loading. A patched image goes into a cartridge, noise is written as the
 * explored map, and the entries for packing and unpacking run one after the other. What comes back
 * must equal the noise in the listed groups and zero elsewhere. The tests differ in where the
 * lists come from: the cartridge itself, the editor's own saving, or bytes written with counts
 * that are too large.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include <gmock/gmock.h>

#include "base/files.h"
#include "console/cartridge.h"
#include "game/area_map.h"
#include "game/map_groups.h"
#include "rom/rom_features.h"
#include "support/byte_checks.h"
#include "support/paths.h"

namespace telvo {
namespace {

constexpr int kExplored = 0xCD52;
// Seven areas of 0x100 bytes, one byte for a group.
constexpr int kExploredSize = 0x700;
constexpr int kPacked = 0xD91C;
constexpr int kPackedSize = 0x500;

/// The groups of areas 0 to 5.
using Groups = std::array<Bytes, 6>;

RomImage PatchedCartridge() {
    RomImage image = CartridgeImage();
    ApplyMapPatch(image, ReadFile(SourcePath("files/Public Patches/Q_AMS_00.bin")),
                  ReadFile(SourcePath("files/Public Patches/Q_AMS_01.bin")));
    return image;
}

Bytes FirstGroups(int count) {
    Bytes groups(count);
    std::iota(groups.begin(), groups.end(), 0);
    return groups;
}

/// Runs a routine, and expects it to change only `length` bytes at `address` and the stack.
void RunWithin(Cartridge& cartridge, Entry entry, std::uint8_t status, int address, int length) {
    // Starts as a copy of the bank before the run. The ranges that may change are then overwritten
    // with their new content, so what still differs afterwards was changed elsewhere.
    Bytes allowed = cartridge.Read(0, 0x10000);
    cartridge.Run(entry, status);
    // The second range is the top of the stack, $1FE0 to $1FFF.
    for (const auto& [start, size] : {std::pair(address, length), {0x1FE0, 0x20}}) {
        std::ranges::copy(cartridge.Read(start, size), allowed.begin() + start);
    }
    EXPECT_EQ(Differences(allowed, cartridge.Read(0, 0x10000)), "");
}

/// Saves and loads a game, and expects exactly these groups to be remembered.
void ExpectRemembered(const RomImage& image, const Groups& groups) {
    Cartridge cartridge(image);
    // The game's callers differ in the widths of their registers.
    for (const std::uint8_t status : {0x04, 0xF7}) {
        // Noise has no zeros, so a lost byte cannot pass for a remembered one.
        const Bytes explored = Noise(kExploredSize, status);
        Bytes remembered(kExploredSize);
        // The groups cover six areas, so the seventh page of `remembered` stays zero and must come
        // back empty.
        for (int area = 0; area < int(groups.size()); ++area) {
            for (const int group : groups[area])
                remembered[area * 0x100 + group] = explored[area * 0x100 + group];
        }

        cartridge.Write(kExplored, explored);
        RunWithin(cartridge, Entry::PackMap, status, kPacked, kPackedSize);
        // Unpacking must also clear what is not in the list; leftovers of 0xFF would show as
        // differences.
        cartridge.Write(kExplored, Bytes(kExploredSize, 0xFF));
        RunWithin(cartridge, Entry::UnpackMap, status, kExplored, kExploredSize);
        EXPECT_EQ(Differences(remembered, cartridge.Read(kExplored, kExploredSize)), "");
    }
}

TEST(MapPatchCode, IsRecognisedByTheEditor) {
    EXPECT_TRUE(IdentifyRom(CartridgeImage()).LacksMapPatch);
    EXPECT_FALSE(IdentifyRom(PatchedCartridge()).LacksMapPatch);
}

TEST(MapPatchCode, RemembersWhatTheUnchangedGameDoesWithItsOwnList) {
    // Group 2D of area 3, for example, is the byte at 0xCD52 + 0x32D = 0xD07F.
    const Groups groups = {
        HexBytes("07 0B 0D 0E 0F 11 13 15 16 17 19 1A 1D 1E 1F 21 22 24 25 26 28 2A 2B 2C 2E 2F 30 32 "
                 "33 36 37 3A 3B 3E 3F 42 43 46 47 4A 4E 52 56 84 85 88 89 8C 8D 90 91 94 95 96 97 98 "
                 "99 9A 9B 9C 9F A0 A3 A4 A6 A7 A8 AA AB AC AE B2 B6 BA"),
        HexBytes("05 09 0A 0B 0D 0E 0F 11 12 13 14 15 16 17 19 1A 1B 1C 1D 1E 1F 20 21 22 23 25 26 27 "
                 "29 2A 2B 2C 2D 2E 2F 30 31 32 33 35 36 37 39 3A 3B 42 43 47 90 94 98 9C A0 A4 A8 AC "
                 "B0 B4 B8 BC C0 C4 C8 CC CD CE CF D1 D2 D3 D5 D9"),
        HexBytes("05 08 09 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F 20 21 22 23 "
                 "24 25 26 27 29 2A 2B 2D 2E 2F 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F 40 41 42 "
                 "44 45 46 47 48 49 4A 8C 98 9C A0 A4 A8 AC B0 B4 B8 BC C0 C4"),
        HexBytes("2D 2E 31 32 35 36 39 3A 3D 3E 42 45 46 49 4A 4E 51 52"),
        HexBytes("07 0B 0E 0F 12 13 15 16 17 19 1A 1B 1D 1E 1F 21 22 23 25 26 27 29 2A 2B 2D 2E 2F 31 "
                 "32 33 35 36 39 3A 3B 3D 3E 3F 41 42 43 45 46 47 49 4A 4D 51 84 88 8C 90 94 98 9C 9D "
                 "A0 A1 A4 A5 A8 A9 AC AD C0 C4"),
        HexBytes("26 2A 2E 32 35 36 39 3A 3E 41 42 45 46 4A 4D 4E 51 52 55 56 5A"),
    };
    ExpectRemembered(PatchedCartridge(), groups);
}

TEST(MapPatchCode, RemembersTheLongestListThatSaveMapWrites) {
    // Area 1 is blank and gets the entry 0; with it these are $500 groups.
    Groups groups = {FirstGroups(256), {}, FirstGroups(256), FirstGroups(255), FirstGroups(256),
                     FirstGroups(256)};
    // The list 0 to 254 becomes 255 and 1 to 254, so area 3 lacks group 0 but has the last one.
    // The sum is 4 * 256 + 255 + 1 = 0x500.
    groups[3][0] = 0xFF;

    RomImage image = PatchedCartridge();
    for (int area = 0; area < 7; ++area)
        image.Write(AreaMapOffset(area), std::vector<std::uint16_t>(2048, 0x1F));
    for (int area = 0; area < 6; ++area) {
        // A group takes 16 bytes, eight tiles of one word, so 256 groups fill the 2048 words of an
        // area. One tile other than the blank 0x1F is enough to list it.
        for (const int group : groups[area]) image.WriteWord(AreaMapOffset(area) + 16 * group, 0x0C25);
    }
    // One group in area 6 brings the list to 0x501 entries, one more than the saved game holds.
    image.WriteWord(AreaMapOffset(6) + 16 * 0x2D, 0x0C25);
    const MapGroupsResult result = SaveMapGroups(image);
    ASSERT_TRUE(result.Saved);
    ASSERT_EQ(result.ListLength, 0x501);

    // The entry 0 that the blank area received is remembered like any other.
    groups[1] = {0};
    ExpectRemembered(image, groups);
}

TEST(MapPatchCode, StopsWhereTheSavedGameEndsWhateverTheCountsSay) {
    const Bytes all = FirstGroups(256);
    RomImage image = PatchedCartridge();
    // Counts and lists now ask for 7 * 0x100 groups. The packed map has room for 0x500, which is
    // areas 0 to 4 in full, so area 5 gets nothing.
    image.WriteBytes(0x8131, Bytes(7, 0xFF));
    image.Write(0xF800, std::vector<Bytes>(7, all));
    ExpectRemembered(image, {all, all, all, all, all, {}});
}

}  // namespace
}  // namespace telvo
