/*
 * Checks two graphics windows: one splits Mode 7 data into two files and draws the tiles, the
 * other shows palette blends as striped cells.
 */
#include <QFile>

#include "dialogs/graphics/exception_rooms.h"
#include "dialogs/graphics/palette_blend_form.h"
#include "graphics_test.h"

namespace telvo {
namespace {

class Mode7ViewerTest : public GraphicsTest<ExceptionRooms1> {
protected:
    void OpenOn(const Bytes& graphics) {
        Patch(kSceneryGraphics, RecompressBytes(graphics));
        Doc().OpenRoom(sample::kSmallRoom);
        Open();
    }
};

TEST_F(Mode7ViewerTest, SplitsTheGraphicsAndDrawsTheTiles) {
    Bytes graphics(0x8000);
    // Odd bytes go to the graphics and even bytes to the tile map. Byte 2 * 64 + 1 becomes
    // graphics byte 0x40, the first dot of tile 1, and 0x7FFE becomes map byte 0x3FFF.
    graphics[2 * 64 + 1] = 0x48;
    graphics[2 * 65 + 1] = 0xC8;
    graphics[0x7FFE] = 0x11;
    OpenOn(graphics);
    EXPECT_THAT(User().TakeTexts(), testing::ElementsAre("Not even close to finished, so don't ask.",
                                                         ShownPath("program/files/temp/graphics.bin") + "\n" +
                                                             ShownPath("program/files/temp/tilemap.bin")));
    EXPECT_EQ(Differences(Bytes(0x4000), ReadFile(Folder().File("temp/graphics.bin"))), "000040: 48 C8");
    EXPECT_EQ(Differences(Bytes(0x4000), ReadFile(Folder().File("temp/tilemap.bin"))), "003FFF: 11");
    // Dots are two pixels wide, so tile 1 starts at x = 16. Its first dot, 0x48, is color 8 of row
    // 4.
    EXPECT_EQ(PixelOf("Picture2", {16, 0}), Doc().Sheet().PaletteRow(4)[8]);
    EXPECT_EQ(PixelOf("Picture2", {18, 0}), qRgb(0, 0, 0));
}

TEST_F(Mode7ViewerTest, RefusesShorterGraphics) {
    OpenOn(Bytes(0x7FFF));
    Click(Editor(), "RefreshRoom1_0");
    EXPECT_EQ(User().TakePrompts().at(1).Title, "Oops.");
    EXPECT_FALSE(QFile::exists(Folder().File("temp/graphics.bin")));
}

using PaletteBlendTest = GraphicsTest<PaletteBlendForm1>;

TEST_F(PaletteBlendTest, ShowsNineEntriesToARowAndClosesOnlyByItsButton) {
    // An entry is three colors, or 6 bytes, striped across a cell of 16 by 16 pixels. Offset 54 is
    // entry 9, which starts row 1, and 126 is entry 21, in column 3 of row 2.
    Patch(0x4AA02 + 54, "1F 00");
    Patch(0x4AA02 + 126, "00 00 E0 03 00 7C");
    Open();
    EXPECT_EQ(PixelOf("Stripes", {0, 16}), qRgb(248, 0, 0));
    EXPECT_EQ(PixelOf("Stripes", {48, 37}), qRgb(0, 248, 0));
    EXPECT_EQ(PixelOf("Stripes", {63, 46}), qRgb(0, 0, 248));

    PressKey(Editor(), Qt::Key_Escape);
    EXPECT_TRUE(Editor().isVisible());
    Click(Editor(), "PaletteBlendCommand1_99");
    EXPECT_FALSE(Editor().isVisible());
}

}  // namespace
}  // namespace telvo
