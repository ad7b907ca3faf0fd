/*
 * Edits tile table blocks in the graphics editor with drags and clicks, saves, and compares the
 * unpacked tables with expected bytes. The fixture writes a known CRE table into the image and
 * reloads the graphics before a test opens the editor. A block is four little-endian words, one
 * per quarter: tile in bits 0 to 9, palette row in bits 10 to 12, then priority, horizontal flip
 * and vertical flip. CRE blocks count from 0 and scenery blocks from 256, except in the Ceres
 * room, where scenery starts at 0.
 */
#include <QScrollBar>

#include "graphics_test.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

class TileTableTest : public GraphicEditorTest {
protected:
    /// Block 0 is all zeros, and block 1 has every kind of bit.
    TileTableTest() {
        // Block 1 holds the words E401, 0802, 4C03 and 9004. E401 is tile 1 in row 1 with priority
        // and both flips, and 9004 is tile 4 in row 4 with the vertical flip.
        Bytes table = HexBytes("00 00 00 00 00 00 00 00 01 E4 02 08 03 4C 04 90");
        table.resize(2048);
        // The filler goes in first, as it starts at the same offset and would overwrite the packed
        // table.
        Patch(kCRETable, Bytes(0x200, 0xFF));
        Patch(kCRETable, RecompressBytes(table));
        Doc().ReloadGraphics();
    }

    QWidget& Quarter(int quarter) { return Control(ElementName("TileTablePicture3", quarter)); }
    void Drop(QWidget& from, QPoint start, int quarter, Qt::KeyboardModifiers keys = {}) {
        DragMouse(from, start, Quarter(quarter), {24, 24}, {.Keys = keys});
    }
    void DropTile(int tile, int quarter, Qt::KeyboardModifiers keys = {}) {
        auto& bar = Find<QScrollBar>(Editor(), "Menu8x8VScroll1");
        // The bar clamps the -1 asked for by tiles below 16, so the row is counted from the value
        // it really took.
        bar.setValue(tile / 16 - 1);
        Drop(Control("Picture2"), Cell(tile % 16, tile / 16 - bar.value()), quarter, keys);
    }
    void PickBlock(int block) {
        Find<QScrollBar>(Editor(), "VScroll1").setValue(block / 32);
        Click(Control("GraphicsMenuPreview"), Cell(block % 32, block / 32));
    }
    QString Saved(PcOffset table, int entry) {
        Click(Editor(), "TileTableSave1");
        return Unpacked(table, entry * 8, 8);
    }
};

TEST_F(TileTableTest, EveryFieldOfAQuarterIsSavedAndTheRoomViewFollows) {
    Open();
    const QRgb blank = PixelOf("GraphicsMenuPreview", Cell(0, 0));
    DropTile(0x2A1, 0);
    Drop(Control("TileTablePalette2_7"), {4, 4}, 1);
    // Two clicks take the palette row from 7 through 0 to 1, which is the word 0400 saved for
    // quarter 1.
    Click(Editor(), "TileTablePaletteCommand1_1");
    Click(Editor(), "TileTablePaletteCommand1_1");
    Click(Editor(), "TileTableHFlip_2");
    Click(Editor(), "TileTableVFlip_3");
    const auto is_marked = [&] {
        return Quarter(3).parentWidget()->grab(Quarter(3).geometry()).toImage().pixel(2, 2) ==
               qRgb(255, 0, 0);
    };
    EXPECT_TRUE(is_marked());
    // The click sets the priority bit and the red mark goes; 2000 plus the vertical flip 8000 is
    // the A000 saved below.
    Click(Editor(), "TileTablePicture3_3");
    EXPECT_FALSE(is_marked());
    EXPECT_EQ(Changes(), "");

    EXPECT_EQ(Saved(kCRETable, 0), "A1 02 00 04 00 40 00 A0");
    EXPECT_EQ(Doc().Graphics().CRETileTable, Unpacked(kCRETable));
    EXPECT_NE(PixelOf("GraphicsMenuPreview", Cell(0, 0)), blank);
}

TEST_F(TileTableTest, ATileDroppedWithShiftBringsItsNeighbors) {
    struct Case {
        int Tile;
        int Quarter;
        const char* Entry;
    };
    Open();
    int block = 2;
    // The square of four needs quarter 0 and a tile to the right, so 0x2F, in the last column,
    // comes alone. 0x3F0 is in the last row and brings 0x3F1 but nothing from below.
    for (const Case& drop : {Case{0x2E, 0, "2E 00 2F 00 3E 00 3F 00"},
                             {0x2F, 0, "2F 00 00 00 00 00 00 00"},
                             {0x2E, 1, "00 00 2E 00 00 00 00 00"},
                             {0x3F0, 0, "F0 03 F1 03 00 00 00 00"}}) {
        PickBlock(block);
        DropTile(drop.Tile, drop.Quarter, Qt::ShiftModifier);
        EXPECT_EQ(Saved(kCRETable, block++), drop.Entry);
    }
}

TEST_F(TileTableTest, AQuarterGivesOnlyItsTileAndARowWithShiftGoesToAll) {
    Open();
    PickBlock(1);
    // Quarter 1 goes from 0802 to 0801: it takes the tile number and keeps its own palette row and
    // flips.
    Drop(Quarter(0), {24, 24}, 1, Qt::ControlModifier);
    EXPECT_EQ(Saved(kCRETable, 1), "01 E4 01 08 03 4C 04 90");
    Drop(Control("TileTablePalette2_5"), {4, 4}, 2, Qt::ShiftModifier);
    EXPECT_EQ(Saved(kCRETable, 1), "01 F4 01 14 03 54 04 94");
}

TEST_F(TileTableTest, APasteIsKeptButOtherEditsEndWithTheBlock) {
    Open();
    EXPECT_FALSE(Control("TileTableCopy_1").isEnabled());
    PickBlock(1);
    Click(Editor(), "TileTableCopy_0");
    // Made after the copy, so the paste lacks it, and lost as soon as another block is picked.
    Click(Editor(), "TileTableHFlip_1");
    PickBlock(256 + 700);
    Click(Editor(), "TileTableCopy_1");
    PickBlock(1);
    EXPECT_EQ(Saved(kCRETable, 1), "01 E4 02 08 03 4C 04 90");
    EXPECT_EQ(Unpacked(kSceneryTable, 700 * 8, 8), "01 E4 02 08 03 4C 04 90");
}

TEST_F(TileTableTest, CeresCountsFromItsSceneryAndStopsAtItsEnd) {
    Doc().OpenRoom(sample::kCeresRoomWithoutCRE);
    Open();
    std::vector<int> chosen;
    QObject::connect(&Editor(), &GraphicEditor::BlockChosen, [&](int block) { chosen.push_back(block); });
    PickBlock(5);
    Click(Editor(), "FastScrollCommand1_2");
    PickBlock(768);
    PickBlock(760);
    Click(Editor(), "FastScrollCommand1_3");
    EXPECT_THAT(chosen, testing::ElementsAre(5, 0, 760, 767));

    DropTile(0x12, 0);
    EXPECT_EQ(Saved(Doc().Graphics().SceneryTileTableOffset, 767), "12 00 FF 03 FF 03 FF 03");
}

TEST_F(TileTableTest, ATableThatOutgrowsItsRoomIsNotSavedAfterNoOrEnter) {
    LeaveNoRoom(kCRETable);
    Open();
    DropTile(0x123, 1);
    User().WillAnswer(Answer::No);
    Click(Editor(), "TileTableSave1");
    // Enter takes the default answer, which has to refuse just as No does. The refused import also
    // leaves the edited table alone, since Yes still saves the dropped tile at the end.
    User().WillPressEnter();
    Click(Editor(), "TileTableSave1");
    User().WillPressEnter();
    Import("Command4_0", Noise(2048));
    EXPECT_EQ(Changes(), "");

    User().WillAnswer(Answer::Yes);
    EXPECT_EQ(Saved(kCRETable, 0), "00 00 23 01 00 00 00 00");
}

TEST_F(TileTableTest, ExportThenImportChangesNothingAndAsksNothing) {
    LeaveNoRoom(kCRETable);
    LeaveNoRoom(kSceneryTable);
    Open();
    Menu("Command3");
    EXPECT_EQ(User().TakeTexts(),
              QStringList(ShownPath("game_CRE.ttb") + "\n" + ShownPath("game_SCENERY.ttb")));
    EXPECT_EQ(ReadFile(Path("game_SCENERY.ttb")), Unpacked(kSceneryTable));
    // The import has to replace this edit, or the save below would change the table.
    DropTile(0x123, 1);
    Import("Command4_0", ReadFile(Path("game_CRE.ttb")));
    Import("Command4_1", ReadFile(Path("game_SCENERY.ttb")));
    Click(Editor(), "TileTableSave1");
    EXPECT_EQ(Changes(), "");
    EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
}

TEST_F(TileTableTest, ImportsCheckTheLengthOfTheFile) {
    const Bytes before = Unpacked(kSceneryTable);
    Open();
    User().WillChoose({});
    Menu("Command4_0");
    Import("Command4_0", Bytes(2047));
    Import("Command4_1", Bytes(2048));
    EXPECT_THAT(User().TakeTexts(),
                testing::ElementsAre("No tile table chosen!", "Not a valid CRE Tile Table file.",
                                     "Not a valid SCENERY Tile Table file."));
    User().WillAnswer(Answer::No);
    Import("Command4_1", Bytes(before.size() + 1));
    EXPECT_EQ(Changes(), "");

    // A shorter scenery file replaces just the start of the table, while one that is too long is
    // cut to the table's length after a Yes.
    Import("Command4_1", HexBytes("77 66"));
    EXPECT_EQ(Differences(before, Unpacked(kSceneryTable)), "000000: 77 66");
    User().WillAnswer(Answer::Yes);
    Import("Command4_1", Bytes(before.size() + 1));
    EXPECT_EQ(Unpacked(kSceneryTable), Bytes(before.size()));
}

TEST_F(TileTableTest, ATableThatDoesNotUnpackIsLeftAlone) {
    Patch(kSceneryTable, "FF");
    Open();
    PickBlock(300);
    EXPECT_EQ(Saved(kCRETable, 0), "00 00 00 00 00 00 00 00");
    EXPECT_EQ(Changes(), "");
}

}  // namespace
}  // namespace telvo
