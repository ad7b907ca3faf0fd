/*
 * Checks how a graphic set is loaded and drawn as a sheet of blocks. LoadGraphicSet unpacks the
 * set's own streams and the shared CRE, which FindCRE locates, and GraphicSheet builds 16-pixel
 * blocks from four tiles each. The drawing tests set single bits in an otherwise blank set, so
 * that one coloured pixel shows which tile, palette row and quarter of a block was used.
 */
#include "graphics/graphic_sheet.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "pixels.h"
#include "rom/rom_file.h"
#include "room/room.h"
#include "support/byte_checks.h"
#include "support/paths.h"

namespace telvo {
namespace {

/// A whole set with nothing in it. Colour 1 of row 0 is red and of row 2 blue.
GraphicSet BlankSet() {
    GraphicSet set;
    set.CREGraphics.resize(0x3000);
    set.SceneryGraphics.resize(0x4800);
    // A block takes 8 bytes, so the tables hold 256 CRE blocks and 768 of the scenery, numbered on
    // from 256.
    set.CRETileTable.resize(0x800);
    set.SceneryTileTable.resize(0x1800);
    set.LevelPalette.resize(128);
    set.LevelPalette[1] = {0x001F};
    set.LevelPalette[33] = {0x7C00};
    return set;
}

QImage SheetImage(const GraphicSet& set, bool without_cre = false) {
    return GraphicSheet(set, Brightness::Normal, without_cre).Image();
}

TEST(GraphicSheet, BlocksLieInRowsOf32AndCeresCountsFromTheScenery) {
    GraphicSet set = BlankSet();
    set.SceneryGraphics[32] = 0x80;
    set.CRETileTable[33 * 8 + 2] = 0x01;       // Block 33, top right.
    set.SceneryTileTable[767 * 8 + 4] = 0x01;  // Block 1023, bottom left, in row 2.
    // Makes the word 0x0801, which is tile 1 in palette row 2, so this pixel is blue.
    set.SceneryTileTable[767 * 8 + 5] = 0x08;

    EXPECT_EQ(Extent(SheetImage(set), kRed), QRect(24, 16, 1, 1));
    EXPECT_EQ(Extent(SheetImage(set), kBlue), QRect(496, 504, 1, 1));
    EXPECT_EQ(SheetImage(set).pixel(0, 0), 0u);

    // Without the CRE the same block is number 767, in column 31 of row 23, and its lower half
    // starts at 23 * 16 + 8 = 376.
    const GraphicSheet ceres(set, Brightness::Normal, true);
    EXPECT_EQ(Extent(ceres.Image(), kRed), QRect());
    EXPECT_EQ(Extent(ceres.Image(), kBlue), QRect(496, 376, 1, 1));
    EXPECT_EQ(ceres.RowCount(), 24);
    EXPECT_FALSE(ceres.IsDamaged());
}

TEST(GraphicSheet, Tile640IsTheCREsFirstExceptInSet27) {
    GraphicSet set = BlankSet();
    set.SceneryGraphics.resize(0x8000);
    // Tile 640 starts at 640 * 32 = 0x5000. The two candidates differ in their lit pixel: bit 0 is
    // the rightmost, at x = 7, and bit 7 the leftmost, at x = 0.
    set.SceneryGraphics[0x5000] = 0x01;
    set.CREGraphics[0] = 0x80;
    set.CRETileTable[0] = 0x80;
    set.CRETileTable[1] = 0x02;

    EXPECT_EQ(Extent(SheetImage(set), kRed), QRect(0, 0, 1, 1));
    set.Number = 27;
    EXPECT_EQ(Extent(SheetImage(set), kRed), QRect(7, 0, 1, 1));
}

TEST(GraphicSheet, BrightnessLiftsEachPart) {
    GraphicSet set = BlankSet();
    set.SceneryGraphics[0] = 0x80;
    set.LevelPalette[1] = SnesColor::FromParts(0, 16, 31);
    const auto pixel = [&](Brightness light) { return GraphicSheet(set, light, false).Image().pixel(0, 0); };
    // The parts rise by a twelfth of their distance to 255 when bright and by a sixth when
    // blazing: 132 goes to 142 and 152, while 255 stays.
    EXPECT_EQ(pixel(Brightness::Normal), qRgb(0, 132, 255));
    EXPECT_EQ(pixel(Brightness::Bright), qRgb(21, 142, 255));
    EXPECT_EQ(pixel(Brightness::Blazing), qRgb(42, 152, 255));
}

TEST(GraphicSheet, DamageIsFlaggedAndTheRestIsDrawn) {
    GraphicSet set = BlankSet();
    set.SceneryGraphics[0] = 0x80;
    // 13 bytes are one whole block and a part of the next.
    set.SceneryTileTable.resize(13);
    const GraphicSheet sheet(set, Brightness::Normal, false);
    EXPECT_TRUE(sheet.IsDamaged());
    EXPECT_EQ(sheet.Image().pixel(504, 504), kRed) << "a missing block is tile 0 four times";

    for (Bytes GraphicSet::*part :
         {&GraphicSet::CREGraphics, &GraphicSet::SceneryGraphics, &GraphicSet::CRETileTable}) {
        // Starts afresh each time, so that one missing part alone must raise the flag.
        set = BlankSet();
        (set.*part).clear();
        EXPECT_TRUE(GraphicSheet(set, Brightness::Normal, false).IsDamaged());
    }
    EXPECT_TRUE(GraphicSheet(GraphicSet(), Brightness::Normal, true).IsDamaged());
}

TEST(GraphicSheet, NoSetOfTheSampleImageIsDamaged) {
    const RomImage image = RomFile(SampleImagePath()).Read();
    for (int number = 1; number <= kGraphicSetCount; ++number) {
        const GraphicSet set = LoadGraphicSet(image, number, FindCRE(image, 0, false));
        EXPECT_FALSE(GraphicSheet(set, Brightness::Normal, false).IsDamaged()) << number;
    }
}

TEST(GraphicSet, TheCREIsFoundThroughTheGamesCodeOrAPatchsTable) {
    RomImage image{Bytes(0x20000)};
    // The code names bank B9 and address 9234, which is 0x1C9234 in the image. While this code is
    // in place, the table entries written below are ignored.
    image.WriteBytes(0x16413, HexBytes("F4 00 B9 00 00 A9 34 92"));
    image.WriteBytes(0x1683B, HexBytes("F4 00 B9 00 00 A9 9D A0"));
    image.WriteBytes(0x17FA9, HexBytes("00 80 C0"));
    image.WriteBytes(0x17FD9, HexBytes("10 80 C1"));
    EXPECT_EQ(FindCRE(image, 3, false).Graphics, 0x1C9234);
    EXPECT_EQ(FindCRE(image, 3, false).TileTable, 0x1CA09D);

    // Changing the first byte of each piece of code is enough to make the search turn to the
    // table, where C0:8000 is 0x200000.
    image.WriteByte(0x16413, 0x20);
    image.WriteByte(0x1683B, 0x20);
    EXPECT_EQ(FindCRE(image, 3, false).Graphics, 0x200000);
    EXPECT_EQ(FindCRE(image, 3, false).TileTable, 0x208010);
    EXPECT_EQ(FindCRE(image, 3, true).Graphics, 0x1C8000);
}

TEST(GraphicSet, TheCRENumberIsTheRoomVarsOrASmallPointerItself) {
    const struct {
        std::uint16_t Pointer;
        int Number;
    } cases[] = {{0x0000, 0}, {0x0003, 3},   {0x0009, 9},  {0x000A, 0},
                 {0x7FFF, 0}, {0x8000, 0xB}, {0xF000, 0xB}};
    Room room;
    room.CurrentRoomVar.MultiVar1 = 0x12AB;
    // Pointers below 0x000A are the number itself, those from 0x8000 on lead to the last digit of
    // 0x12AB, and the ones between give 0.
    for (const auto& c : cases) {
        room.CurrentState.RoomVarPointer = c.Pointer;
        EXPECT_EQ(room.CRENumber(), c.Number) << std::hex << c.Pointer;
    }
}

TEST(GraphicSet, ANumberAbove29Loads29AndAStreamOutsideTheImageIsEmpty) {
    RomImage image{Bytes(0x80000)};
    // A set has nine bytes: the addresses of its tile table, graphics and palette. Here the
    // graphics address, F0:8000, lies far beyond the image.
    image.WriteBytes(0x7E699 + 9 * 29, HexBytes("00 81 80  00 80 F0  20 81 80"));
    image.WriteBytes(0x100, HexBytes("01 AA BB FF"));
    image.WriteBytes(0x120, HexBytes("02 1F 7C 55 FF"));
    image.WriteBytes(0x140, HexBytes("00 CC FF"));

    const GraphicSet set = LoadGraphicSet(image, 200, {.Graphics = 0x100, .TileTable = 0x140});
    EXPECT_EQ(set.Number, 29);
    // The CRE's blocks come first, then the set's own.
    EXPECT_EQ(HexText(set.TileTable()), "CC AA BB");
    EXPECT_EQ(HexText(set.CREGraphics), "AA BB");
    EXPECT_TRUE(set.SceneryGraphics.empty());
    // The palette stream unpacks to three bytes, and the odd last one makes no colour.
    EXPECT_EQ(set.LevelPalette, std::vector{SnesColor{0x7C1F}});

    EXPECT_THROW(LoadGraphicSet(RomImage(Bytes(0x8000)), 1, {}), RomError);
}

}  // namespace
}  // namespace telvo
