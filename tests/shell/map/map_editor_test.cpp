/*
 * Works the map editor through mouse and keys and compares the bytes it writes with hand-computed
 * ones. A map has 64 by 32 cells of one word each, stored as two pages of 32 columns, and a
 * separate table holds one bit per revealed cell. Edits collect in the editor until SaveMap writes
 * them, except the ship's position, which is written when its icon is dropped. Changes() reports
 * what differs since its last call, so the order of these calls matters. Patches to the image come
 * before OpenMap, which reads it.
 */
#include <cstdint>
#include <functional>
#include <vector>

#include <QListWidget>

#include "base/files.h"
#include "graphics/pixels.h"
#include "shell/map/map_test.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Mouse kRight{Qt::RightButton};
constexpr char kTopRow[] = "Top row of map doesn't link to any rooms.";

class MapEditorTest : public MapTest {
protected:
    /// Every word 0000 and no cell revealed, so that each edit shows among the changes.
    void ClearMaps() {
        // These 0x8000 bytes start at Brinstar's map and take in Crateria's, which lies 0x1000
        // further on.
        Patch(kBrinstarMap, Bytes(0x8000));
        Patch(kRevealTable, Bytes(0x800));
    }

    /// Colour 3 in the top left pixel of the tile, and colour 0 elsewhere.
    void MakeCornerTile(int tile) {
        // A tile takes 16 bytes, two for each row of pixels, one per plane. Bit 0x80 is the
        // leftmost pixel, and set in both planes it gives colour 3.
        Bytes planes(16);
        planes[0] = planes[1] = 0x80;
        Patch(0xD3200 + 16 * tile, planes);
    }

    QRgb Color(int line, int index) { return Doc().Sheet().PaletteRow(line)[index]; }
};

TEST_F(MapEditorTest, TakesThePlaceOfTheRoomViewUntilARoomIsOpened) {
    // Blocks from the top left corner of the sheet.
    Doc().EditRoom([](Room& room) {
        for (int block = 0; block < 16; ++block) {
            // The sheet has 32 blocks to a row, so block 6 goes to row 1, column 2 of the room and
            // shows number 34.
            room.Level.Layer1Tiles[block / 4 * room.RoomWidthBlocks() + block % 4] = {
                std::uint16_t(block / 4 * 32 + block % 4)};
        }
    });
    const QImage room = Shown("Picture2");
    OpenMap();
    EXPECT_FALSE(Find(Window(), "FakeFrame1").isVisible());
    EXPECT_FALSE(Item("mnuSaveRoom").isEnabled());
    // Cells are 8 pixels wide, so the outline starts at column 0x17, row 1. It covers 9 by 5 cells
    // and one more pixel on the far sides, which gives 73 by 41.
    EXPECT_EQ(Find(Window(), "Target_3").geometry(), QRect(0x17 * 8, 8, 73, 41));

    // In the smallest window nothing is cut or squeezed.
    const QWidget& panel = Find(Window(), "MapFrame1");
    EXPECT_EQ(panel.parentWidget()->size(), QSize(529, 401));
    EXPECT_GE(panel.y(), 256);
    EXPECT_LE(panel.y() + panel.minimumSizeHint().height(), 401);
    EXPECT_LE(panel.minimumSizeHint().width(), 529);

    // The brush has a picture of its own, which no block of the room shows.
    ChooseTile(0x42);
    ClickMenu("mnuLevelEditor");
    EXPECT_TRUE(Shown("Picture2") == room);

    OpenMap();
    // Choosing a room while the map is open closes the map and allows the room to be saved again.
    ChooseRoom(sample::kSmallRoom);
    EXPECT_FALSE(Map().isVisible());
    EXPECT_TRUE(Item("mnuSaveRoom").isEnabled());
}

TEST_F(MapEditorTest, PaintsBothPagesOfAreasThatAreStoredInEachOthersPlace) {
    ClearMaps();
    OpenMap();
    ChooseTile(0x42);
    // A quick mouse skips cells, which are painted all the same, across the pages and up to the edge.
    PressMouse(Map(), Cell(30, 1));
    ReleaseMouse(Map(), Cell(33, 1));
    PressMouse(Map(), Cell(61, 1));
    // The map is 512 pixels wide, so this release lies beyond it and painting ends at column 63.
    ReleaseMouse(Map(), {600, 9});
    // Shift lets the mouse cross without painting.
    PressMouse(Map(), Cell(10, 10));
    MoveMouse(Map(), Cell(20, 10), Qt::ShiftModifier);
    ReleaseMouse(Map(), Cell(21, 10));
    Click(Map(), Cell(5, 5), {.Keys = Qt::ShiftModifier});
    EXPECT_EQ(Changes(), "");
    SaveMap();
    EXPECT_EQ(Changes(),
              "01172E: 03; 011750: 20 04; 0117AB: C0; 0117AE: 07; 1A907C: 42 0C 42 0C; 1A9294: 42 0C; "
              "1A92AA: 42 0C; 1A9840: 42 0C 42 0C; 1A987A: 42 0C 42 0C 42 0C");

    ChooseRoom(sample::kLargestRoom);
    OpenMap();
    Choose(Window(), "MapTypeCombo1", 5);
    // This horizontal flip is gone again once a tile is chosen, as the first cell below is stored
    // with the vertical flip alone.
    Click(Window(), "MapCommand1_0");
    ChooseTile(0xFF);
    Click(Window(), "MapCommand1_1");
    Click(Map(), Cell(1, 0));
    // From here on painted cells are not marked as revealed, so the table gains a bit only for the
    // first cell.
    Click(Window(), "ShowStation1");
    Click(Window(), "MapCommand1_0");
    Click(Map(), Cell(63, 31), {Qt::MiddleButton});
    SaveMap();
    EXPECT_EQ(Changes(), "011827: 40; 1A8002: FF 94; 1A8FFE: FF D4");
}

TEST_F(MapEditorTest, PicksWholeCellsAndFlipsTheOneUnderTheMouse) {
    ClearMaps();
    // Cell 1 holds 3734 and is revealed, while cell 2 holds 0156 and is not.
    Patch(kCrateriaMap + 2, "34 37 56 01");
    Patch(kRevealTable, "40");
    OpenMap();
    // The right button picks the whole word and the reveal bit, and the painted cells below repeat
    // both.
    Click(Map(), Cell(1, 0), kRight);
    // Flips the cell on the map and not the brush: 37 becomes 77 in cell 1, while the copy painted
    // next is still 34 37.
    KeyAt(1, 0, Qt::Key_Left);
    Click(Map(), Cell(0, 1));
    Click(Map(), Cell(2, 0), kRight);
    Click(Map(), Cell(32, 0));
    KeyAt(32, 0, Qt::Key_Down);
    SaveMap();
    // The table gains only the bit for cell (0, 1), because the word painted at column 32 came
    // from a cell that was not revealed.
    EXPECT_EQ(Changes(), "01172B: 80; 1A9003: 77; 1A9040: 34 37; 1A9800: 56 81");

    Click(Map(), Cell(9, 9));
    // Reading the map again drops the stroke above, so the save has nothing to write.
    Click(Window(), "LoadMap");
    SaveMap();
    EXPECT_EQ(Changes(), "");
}

TEST_F(MapEditorTest, DrawsCellsWithTheirFlipsAndStationMarks) {
    MakeCornerTile(0x1F);
    MakeCornerTile(0x42);
    // Four cells at the start of the second page: DF42 with both flips, 4042 with the horizontal
    // one, and 001F twice.
    Patch(kCrateriaMap + 2 * 1024, "42 DF 42 40 1F 00 1F 00");
    // 90 sets the bits of the first and the fourth cell, so the two 001F cells differ only in
    // being revealed.
    Patch(kRevealTable + 128, "90");
    OpenMap();
    // The second page starts at x = 256. Positions are relative to the cell, and an empty
    // rectangle means that the colour does not occur in it.
    const auto in_cell = [&](int column, QRgb color) {
        return Extent(Shown("MapPicture2").copy(256 + 8 * column, 0, 8, 8), color);
    };
    // Both flips move the corner pixel from (0, 0) to (7, 7).
    EXPECT_EQ(in_cell(0, Color(3, 3)), QRect(7, 7, 1, 1));
    EXPECT_EQ(in_cell(0, kRed), QRect());
    EXPECT_EQ(in_cell(1, Color(3, 3)), QRect(7, 0, 1, 1));
    // The red mark belongs to a cell that is not revealed, and the revealed first cell has none.
    EXPECT_EQ(in_cell(1, kRed), QRect(4, 4, 1, 1));
    // Tile 1F in a cell that is not revealed is left out altogether, mark included, until the
    // check box below is set.
    EXPECT_EQ(in_cell(2, Color(3, 3)) | in_cell(2, kRed), QRect());
    EXPECT_EQ(in_cell(3, Color(3, 3)), QRect(0, 0, 1, 1));

    Click(Window(), "RevealHiddenTilesCheck1");
    Choose(Window(), "MapTypeCombo1", 0);
    EXPECT_EQ(in_cell(2, Color(0, 3)), QRect(0, 0, 1, 1));
    EXPECT_EQ(in_cell(2, kRed), QRect(4, 4, 1, 1));

    Click(Map(), Cell(33, 0), kRight);
    // The picked cell is flipped horizontally, so its pixel is in column 7. Enlarged eight times
    // it starts at x = 56, and in the middle cell of the magnifier, at three times, at 21.
    EXPECT_EQ(Extent(Shown("MapPicture3"), Color(0, 3)), QRect(56, 0, 8, 8));
    EXPECT_EQ(Extent(Shown("MapMagnify2").copy(24, 24, 24, 24), Color(0, 3)), QRect(21, 0, 3, 3));

    StartAgain();
    EXPECT_TRUE(IsChecked(Window(), "RevealHiddenTilesCheck1"));
}

TEST_F(MapEditorTest, StoresAMovedRoomOnlyWhenThatIsConfirmed) {
    constexpr RoomId kRoom = sample::kRoomWithLongLevelData;
    ChooseRoom(kRoom);
    const LevelData level = Doc().CurrentRoom().Level;
    OpenMap();
    KeyAt(10, 4, Qt::Key_M);
    // The top row holds no rooms, so the second move is refused and the outline stays at cell (10,
    // 4).
    KeyAt(20, 0, Qt::Key_M);
    EXPECT_THAT(User().TakeTexts(), ElementsAre(kTopRow));
    EXPECT_EQ(Find(Window(), "Target_3").geometry(), QRect(80, 32, 17, 9));

    Click(Window(), "MoveRoomCheck1");
    DragMouse(Map(), Cell(40, 30), Map(), Cell(41, 30));
    // The check box covers a single move and clears itself afterwards.
    EXPECT_FALSE(IsChecked(Window(), "MoveRoomCheck1"));
    SaveMap(Answer::Cancel);
    EXPECT_EQ(Changes(), "");

    SaveMap(Answer::Ok);
    // The four bytes are column, row, width and height. Map row 30 is stored as 1D, which is 29,
    // because the rooms' rows start one below the top of the map.
    EXPECT_EQ(BytesAt(kRoom + 2, 4), "28 1D 02 01");
    // Saving the new place must not touch the level data, which is long in this room.
    EXPECT_EQ(Doc().CurrentRoom().Level, level);
    EXPECT_FALSE(Map().isVisible());
}

TEST_F(MapEditorTest, OpensTheRoomAtAPoint) {
    OpenMap();
    KeyAt(0x17, 0, Qt::Key_Return);
    KeyAt(0, 31, Qt::Key_E);
    EXPECT_THAT(User().TakeTexts(), ElementsAre(kTopRow, "No rooms found for this point!"));

    const auto with_chooser = [&](const std::function<void(QWidget&)>& use) {
        // Two rooms share this cell, so the key opens the chooser instead of a room.
        WithWindow(
            "RoomFromMap1", [&] { KeyAt(18, 7, Qt::Key_Enter); }, use);
        Show(Window());
    };
    with_chooser([](QWidget& chooser) {
        EXPECT_EQ(Find<QListWidget>(chooser, "List1").count(), 2);
        EXPECT_EQ(TextOf(chooser, "List1"), "792FD");
        // Closing with the first button leaves the map open, and the second takes the entry
        // already selected.
        Click(chooser, "Command1");
    });
    EXPECT_TRUE(Map().isVisible());
    with_chooser([](QWidget& chooser) { Click(chooser, "Command2"); });
    EXPECT_EQ(Doc().CurrentRoom().Id, 0x792FD);
    OpenMap();
    with_chooser([](QWidget& chooser) {
        auto& list = Find<QListWidget>(chooser, "List1");
        // The second entry is opened by a double click, without the button.
        DoubleClick(*list.viewport(), list.visualItemRect(list.item(1)).center());
    });
    EXPECT_EQ(Doc().CurrentRoom().Id, 0x793D5);

    OpenMap();
    // Only one room lies here, so it opens without the chooser.
    KeyAt(0x34, 10, Qt::Key_E);
    EXPECT_EQ(TextOf(Window(), "mdbCombo"), RoomIdText(sample::kSmallRoom));
    EXPECT_FALSE(Map().isVisible());
}

TEST_F(MapEditorTest, PlacesTheShipOnCrateriasMapOnly) {
    // Two words, low byte first: the ship starts at x = 1F0, y = 28.
    Patch(0x14853, "F0 01 28 00");
    OpenMap();
    QWidget& icon = Find(Window(), "MapIconImage1_0");
    const QWidget& ship = Find(Window(), "ShipIconImage1");
    EXPECT_EQ(ship.pos(), QPoint(0x1F0, 0x28));
    // Dropped outside the map, the icon must write nothing.
    DragMouse(icon, {4, 4}, Find(Window(), "MapMenu1"), {35, 20});
    EXPECT_EQ(Changes(), "");
    DragMouse(icon, {4, 4}, Map(), {41, 20});
    // Written at once, without SaveMap. The new y is 0010, and its high byte was 00 before, so
    // only three bytes differ.
    EXPECT_EQ(Changes(), "014853: 20 00 10");
    EXPECT_EQ(ship.pos(), QPoint(32, 16));
    // The keys act where the icon was let go, though the mouse has not moved since.
    PressKey(Window(), Qt::Key_M);
    EXPECT_EQ(Find(Window(), "Target_3").geometry(), QRect(40, 16, 73, 41));

    // The tools for blocks are no map icons.
    const Room room = Doc().CurrentRoom();
    Click(Window(), "Option1_1");
    DragMouse(Find(Window(), "BTS_Image1"), {4, 4}, Map(), {41, 20});
    DragMouse(Find(Window(), "Slopes1"), {4, 4}, Map(), {41, 20});
    SaveMap();
    EXPECT_EQ(Changes(), "");
    EXPECT_TRUE(Doc().CurrentRoom() == room);

    ChooseRoom(sample::kLargestRoom);
    OpenMap();
    // This room lies in another area, where the ship is hidden and a drop on the map has no
    // effect.
    DragMouse(icon, {4, 4}, Map(), {100, 100});
    EXPECT_FALSE(ship.isVisible());
    EXPECT_EQ(Changes(), "");
}

TEST_F(MapEditorTest, AppliesTheMapPatchFromWholeFiles) {
    const QString code = Folder().File("Public Patches/Q_AMS_00.bin");
    const QString list = Folder().File("Public Patches/Q_AMS_01.bin");
    const Bytes code_bytes = ReadFile(code), list_bytes = ReadFile(list);
    OpenMap();

    WriteScratchFile(code, {});
    // One byte short of the 400 that are needed, which counts as not found.
    WriteScratchFile(list, Bytes(399));
    Click(Window(), "QelMapCommand1");
    EXPECT_FALSE(QFile::exists(code));
    WriteScratchFile(code, code_bytes);
    Click(Window(), "QelMapCommand1");
    const std::vector<Prompt> missing = User().TakePrompts();
    QStringList texts;
    for (const Prompt& prompt : missing) {
        texts << prompt.Text;
        EXPECT_EQ(prompt.Title, "Oops.");
        EXPECT_EQ(prompt.Sign, Icon::Information);
    }
    // The first click names both files. The second comes after the code file is back, so it names
    // the list alone.
    EXPECT_THAT(texts,
                ElementsAre("Q_AMS_00.bin not found!", "Q_AMS_01.bin not found!", "Q_AMS_01.bin not found!"));

    WriteScratchFile(list, list_bytes);
    User().WillAnswer(Answer::Cancel);
    Click(Window(), "QelMapCommand1");
    EXPECT_EQ(Changes(), "");
    User().WillAnswer(Answer::Ok);
    Click(Window(), "QelMapCommand1");
    // One byte for each of the seven areas, holding the number of the last group listed for it.
    EXPECT_EQ(BytesAt(0x8131, 7), "50 50 50 20 50 20 10");
    EXPECT_EQ(BytesAt(0x82E4, 187), HexText(ByteSpan(code_bytes).first(187)));
    EXPECT_EQ(BytesAt(0xF800, 400), HexText(ByteSpan(list_bytes).first(400)));
    // Once the patch is in, it cannot be applied a second time from here.
    EXPECT_FALSE(Find(Window(), "QelMapCommand1").isVisible());

    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 3u);
    // The cancelled and the accepted attempt ask the same question, and only the accepted one is
    // followed by a third message.
    for (const Prompt& question : {prompts[0], prompts[1]}) {
        EXPECT_EQ(question.Text,
                  "This patch will allow TELVO to tell the game to map your game correctly.\n\n"
                  "Data will be written from $00F800-$00F98F.\nIf this is okay, please continue.");
        EXPECT_EQ(question.Title, "Continue?");
        EXPECT_EQ(question.Buttons, Choices::OkCancel);
    }
    EXPECT_EQ(
        prompts[2].Text,
        "Now that QelMap has been applied to your ROM, you should resave your maps to see the changes in "
        "the game.");
}

TEST_F(MapEditorTest, ListsTheGroupsOfAPatchedImageUpToTheLimit) {
    // Five full maps less one group, and one entry each for Tourian and Ceres: 1281.
    ClearMaps();
    // Two whole maps of 2048 words are filled with tile 1F. A group whose cells all hold it is
    // left out of the list.
    Patch(0x1AD000, Encode(std::vector<std::uint16_t>(2 * 2048, 0x1F)));
    // Seven of the first eight cells are blank, so painting cell 7 below empties the whole group.
    Patch(kCrateriaMap, Encode(std::vector<std::uint16_t>(7, 0x1F)));
    Patch(0x82EA, "00");
    // The byte above lies within the code that the patch writes, so the image is opened again to
    // be seen as patched.
    Doc().OpenRom(Doc().Rom());
    OpenMap();
    ChooseTile(0x1F);
    Click(Map(), Cell(7, 0));
    SaveMap();
    // FE stands for 255 groups in Crateria, FF for 256 and 00 for a single entry: 255 + 4 * 256 +
    // 2 = 1281.
    EXPECT_EQ(BytesAt(0x8131, 7), "FE FF FF FF FF 00 00");
    // Group 0 is blank, so the list starts with group 1.
    EXPECT_EQ(BytesAt(0xF800, 2), "01 02");
    EXPECT_EQ(User().TakePrompts().size(), 1u);
    Changes();

    ChooseTile(0x20);
    Click(Map(), Cell(7, 0));
    SaveMap();
    // Cell 7 brings group 0 back, one more than the 1281 that fitted. The map is still saved, but
    // the list and its counts stay as they were.
    EXPECT_EQ(Changes(), "1A900E: 20");
    EXPECT_EQ(User().TakePrompts().back().Title, "Oops!  $501 groups!");
}

TEST_F(MapEditorTest, DoesNotOpenWithoutAMap) {
    Doc().EditRoom([](Room& room) { room.Header.Region = 8; });
    OpenMap();
    EXPECT_THAT(User().TakeTexts().join(' ').toStdString(), HasSubstr("area 08"));

    ChooseRoom(sample::kSmallRoom);
    // The image now ends exactly where the maps begin.
    QFile::resize(ImagePath(), 0x1A8000);
    OpenMap();
    EXPECT_EQ(User().TakeTexts().size(), 1);
    EXPECT_FALSE(Map().isVisible());
    EXPECT_TRUE(Item("mnuSaveRoom").isEnabled());
}

}  // namespace
}  // namespace telvo
