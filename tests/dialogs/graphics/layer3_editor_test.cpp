/*
 * Tests the layer 3 editor by clicking, dragging and typing in its window and reading the tile
 * map's bytes back from the image. Edits reach the image through the save button, which
 * `SavedChanges` presses before it compares.
 */
#include "dialogs/graphics/layer3_editor.h"

#include "base/error.h"
#include "graphics_test.h"

namespace telvo {
namespace {

// The types are byte offsets into a table of two-byte pointers at 1ABF0: lava's is at 1ABF2,
// water's at 1ABF6.
constexpr int kLava = 2;
constexpr int kWater = 6;

class Layer3EditorTest : public GraphicsTest<Layer3Editor> {
protected:
    /// Water gets a map at 057000 that is zero after its first entry.
    Layer3EditorTest() {
        Doc().OpenRoom(sample::kSmallRoom);
        Patch(0x1ABF6, "00 F0");
        // 0x840 bytes are 33 rows of 32 two-byte entries. The zeros must come before the first
        // entry, or they would wipe it.
        Patch(0x57000, Bytes(0x840));
        Patch(0x57000, "3C 49");
    }

    QWidget& Map() { return Control("L3Picture1"); }
    QString SavedChanges() {
        Click(Editor(), "L3Command1_1");
        return Changes();
    }
};

TEST_F(Layer3EditorTest, PaintsPicksAndMirrors) {
    Open(kWater);
    EXPECT_EQ(TextOf(Editor(), "L3Text1"), "057000");
    EXPECT_EQ(SavedChanges(), "");

    Click(Editor(), "Command1_5");
    EXPECT_EQ(TextOf(Editor(), "TileTableMenuPalette"), "5");
    // Column 2 of row 1 is tile 0x12; with palette 5 in bits 10 to 12 the entry is 1412, stored as
    // 12 14.
    Click(Control("Picture2"), QPoint(40, 20));
    // The drag ends below the map, so it paints the last row, 32: (32 * 32 + 30) * 2 = 0x83C.
    DragMouse(Map(), Cell(30, 32), Map(), Cell(31, 40));
    EXPECT_EQ(SavedChanges(), "05783C: 12 14 12 14");

    Click(Map(), Cell(0, 0), {Qt::RightButton});
    Click(Map(), Cell(1, 1));
    EXPECT_EQ(SavedChanges(), "057042: 3C 49");
    // Up flips bit 7 of the entry's high byte and Right flips bit 6, so 49 becomes 89.
    MoveMouse(Map(), Cell(0, 0));
    PressKey(Editor(), Qt::Key_Up);
    PressKey(Editor(), Qt::Key_Right);
    EXPECT_EQ(SavedChanges(), "057001: 89");
}

TEST_F(Layer3EditorTest, FillAllSparesTheLastRow) {
    Open(kWater);
    Choose(Editor(), "TileTableMenuPalette", 1);
    Click(Control("Picture2"), Cell(1, 0));
    Click(Editor(), "L3Command_FillAll");
    SavedChanges();
    EXPECT_EQ(BytesAt(0x57000, 2), "01 04");
    // 577FE is the last entry of row 31; row 32 behind it stays zero.
    EXPECT_EQ(BytesAt(0x577FE, 4), "01 04 00 00");
}

TEST_F(Layer3EditorTest, ShowsTheTilesOfTheTypeInTheChosenRow) {
    Patch(0xD3200 + 16 * 83, Bytes(16));
    Patch(0x3A564 + 16 * 3, Bytes(16, 0xFF));
    Patch(0x1ABF2, "00 F0");
    Patch(0x57002, "53 1F");
    // Palette 1 has colours 4 to 7. Water's tile 83 is all zeros and gives 4; lava's is all ones
    // and gives 7. The map follows the chosen palette, although its entry 1F53 names palette 7.
    for (const auto& [type, color] : {std::pair(kWater, 4), {kLava, 7}}) {
        Open(type);
        Click(Editor(), "Command1_1");
        EXPECT_EQ(PixelOf("Picture2", Cell(3, 5)), Doc().Sheet().PaletteRow(0)[color]);
        EXPECT_EQ(PixelOf("L3Picture1", Cell(1, 0)), Doc().Sheet().PaletteRow(0)[color]);
    }
}

TEST_F(Layer3EditorTest, UsesTheTypedOffsetIfTheImageHoldsAMapThere) {
    Patch(0x1ABF2, "FF FF");
    Open(kLava);
    Type(Editor(), "L3Text1", "57000");
    Click(Editor(), "L3Command1_0");
    Type(Editor(), "L3Text1", "2ff7c1");
    Click(Editor(), "L3Command1_0");
    EXPECT_EQ(SavedChanges(), "");
    EXPECT_EQ(User().TakeTexts().size(), 2);

    // The image ends at 300000, so 2FF7C0 is the last offset with 0x840 bytes behind it. The bytes
    // saved there show that the map loaded from 57000 outlived the refused offset.
    Type(Editor(), "L3Text1", "2ff7c0");
    SavedChanges();
    EXPECT_EQ(BytesAt(0x2FF7C0, 4), "3C 49 00 00");

    // The shortened image still holds water's map but not its tiles at D3200.
    WriteFile(ImagePath(), Image().Span(0, 0x80000));
    EXPECT_THROW(Open(kWater), RomError);
}

}  // namespace
}  // namespace telvo
