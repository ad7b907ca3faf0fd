/*
 * Drives the level editor with mouse and keys and checks the blocks, the clipboard, the status
 * text and the saved bytes. The right button copies a rectangle into the document's clipboard, and
 * the left button stamps it, mirrored if a flip is on. Other tests drop tools onto blocks, set the
 * liquid surface with Ctrl or cycle scroll values. The clipboard belongs to the document and
 * outlives the opening of another room, which the tests use to copy in one room and stamp in an
 * emptied one. TheRoom() shows the room in memory and Saved() the result of a save.
 */
#include <QApplication>
#include <QPaintEvent>

#include "level_editor_test.h"

namespace telvo {
namespace {

using BlockToolTest = LevelEditorTest;
using testing::ElementsAre;
using testing::StartsWith;

constexpr Mouse kCtrlLeft{Qt::LeftButton, Qt::ControlModifier};

TEST_F(BlockToolTest, MirroredStampFlipsSlopesAndStopsAtTheRoomsEdges) {
    OpenBlank(sample::kSmallRoom);
    Put({0, 0}, 0x8101);
    Put({1, 0}, 0x1502, 0x12);
    Put({2, 0}, 0x9003, 0x01);
    Put({2, 1}, 0x1104, 0x45);
    room_.Drag({0, 0}, {2, 1}, kRight);
    // Empties the room again but keeps the clipboard, so the blocks found below come from the
    // stamps alone.
    OpenBlank(sample::kSmallRoom);

    Click(window_, "HFlip");
    // The columns swap and each word has its 0x400 bit flipped: 9003 becomes 9403. Slopes, type 1,
    // also flip 0x40 in the BTS, so 1502/12 becomes 1102/52, while the door keeps its 01. The
    // third column would be 16 and is cut off.
    room_.Click({14, 3});
    Click(window_, "VFlip");
    // HFlip is still on, so the stamp is turned both ways. The slope 1104/45 from the far corner
    // comes first, as 1D04/85: 0xC00 flipped in the word and 0xC0 in the BTS. The second row falls
    // below the room.
    room_.Click({0, 15});

    EXPECT_EQ(Blocks(Saved()),
              "14,3=9403/01 15,3=1102/52 14,4=1504/05 15,4=0400/00 0,15=1D04/85 1,15=0C00/00 2,15=0C00/00");
}

TEST_F(BlockToolTest, CopiesTheSameRectangleInEveryDirectionAndUnmirrored) {
    OpenBlank(sample::kRoomWithLayer2);
    Put({3, 4}, 0x8001, 0x11);
    Put({5, 5}, 0x8002, 0x22);
    const std::pair<QPoint, QPoint> drags[] = {
        {{3, 4}, {5, 5}}, {{5, 5}, {3, 4}}, {{5, 4}, {3, 5}}, {{3, 5}, {5, 4}}};
    for (const auto& [from, to] : drags) {
        // Leaves a clipboard of one block and a flip switched on, so that each drag has to replace
        // the first and clear the second.
        room_.Click({0, 0}, kRight);
        Click(window_, "HFlip");
        room_.Drag(from, to, kRight);
        const BlockClipboard& clipboard = Doc().Clipboard();
        EXPECT_EQ(QSize(clipboard.Columns, clipboard.Rows), QSize(3, 2));
        EXPECT_EQ(clipboard.At(0, 0), (ClipCell{{0x8001}, 0x11, true}));
        EXPECT_EQ(clipboard.At(2, 1), (ClipCell{{0x8002}, 0x22, true}));
        EXPECT_FALSE(clipboard.At(3, 0).Enabled);
        EXPECT_FALSE(IsChecked(window_, "HFlip"));
    }

    // This covers 22 - 3 + 1 = 20 columns and 3 rows, but the preview stops at 256 / 16 = 16
    // columns.
    room_.Drag({22, 6}, {3, 4}, kRight);
    EXPECT_EQ(Find(window_, "PreviewClip").size(), QSize(256, 48));
    EXPECT_EQ(Doc().Clipboard().At(0, 0).Word.bits, 0x8001);
    const BlockClipboard before = Doc().Clipboard();
    // A drag that ends outside the room copies nothing and keeps the former clipboard.
    room_.Drag({2, 2}, {-3, 2}, kRight);
    EXPECT_EQ(Doc().Clipboard(), before);
}

TEST_F(BlockToolTest, DragPaintsEachBlockEnteredButNoDisabledCell) {
    OpenBlank(sample::kSmallRoom);
    Put({0, 0}, 0x8001);
    Put({1, 0}, 0x8002);
    room_.Drag({0, 0}, {1, 0}, kRight);
    // Cells are 16 pixels wide, so x = 20 hits the second one and disables it. That is why no 8002
    // is stamped below.
    Click(Find(window_, "PreviewClip"), QPoint(20, 5));
    EXPECT_EQ(Find(window_, "PreviewClip").grab().toImage().pixelColor(20, 5), QColor(100, 30, 30));

    PressMouse(room_.View(), room_.Block({4, 4}));
    MoveMouse(room_.View(), room_.Block({4, 5}));
    // Left of the room nothing is painted, while the release at (700, 700) still paints the corner
    // block 15,15. The hover afterwards has no button down and must not paint.
    MoveMouse(room_.View(), {-40, 100});
    ReleaseMouse(room_.View(), {700, 700});
    room_.Hover({8, 8});

    EXPECT_EQ(Blocks(TheRoom()), "0,0=8001/00 1,0=8002/00 4,4=8001/00 4,5=8001/00 15,15=8001/00");
}

TEST_F(BlockToolTest, Layer2ModeLeavesLayer1AndTheBTSAlone) {
    OpenBlank(sample::kRoomWithLayer2);
    Put({1, 1}, 0x1123, 0x05);
    room_.Click({1, 1}, kRight);
    // From here on the tools work on layer 2. The fill writes 1123 everywhere, Left flips block
    // 2,0 to 1523, and the right click picks that word for the stamp at 3,1.
    Doc().EditView([](ViewOptions& options) { options.ShowLayer1 = false; });
    editor_.FillArea();
    room_.PressKey({2, 0}, Qt::Key_Left);
    room_.PressKey({2, 0}, Qt::Key_Equal);
    room_.Click({2, 0}, kRight);
    room_.Click({3, 1});

    const Room saved = Saved();
    EXPECT_EQ(Blocks(saved), "1,1=1123/05");
    std::vector<BlockWord> expected(32 * 32, {0x1123});
    // Rows are 32 blocks wide, so block 3,1 has index 32 + 3 = 35.
    expected[2] = expected[35] = {0x1523};
    EXPECT_EQ(saved.Level.Layer2Tiles, expected);

    OpenBlank(sample::kSmallRoom);
    const Room before = TheRoom();
    room_.Click({3, 3});
    room_.Click({3, 3}, kRight);
    editor_.FillArea();
    EXPECT_EQ(TheRoom(), before);
    // The right click picked nothing here, so the word from the former room is still in the
    // clipboard.
    EXPECT_EQ(Doc().Clipboard().At(0, 0).Word.bits, 0x1523);
}

TEST_F(BlockToolTest, LevelDataBeyondTheRoomIsNeverTouched) {
    OpenBlank(sample::kRoomWithLongLevelData);
    Put({0, 0}, 0x8001, 0x02);
    Put({0, 1}, 0x8001, 0x02);
    room_.Drag({0, 0}, {0, 1}, kRight);
    // Row 15 is the room's last. The lower half of the stamp would land in level data that exists
    // but lies outside the room.
    room_.Click({5, 15});
    editor_.FillArea();
    EXPECT_EQ(std::ranges::count(TheRoom().Level.Layer1Tiles, BlockWord{0x8001}), 32 * 16);
    EXPECT_EQ(std::ranges::count(TheRoom().Level.BTSBytes, 0x02), 32 * 16);
}

TEST_F(BlockToolTest, ShortLevelDataIsReportedAndNothingReachesPastIt) {
    OpenBlank(sample::kSmallRoom);
    // Rows are 16 blocks wide, so 20 blocks reach up to 3,1 (index 19). Block 4,1 (index 20) lies
    // in the room but has no data.
    Doc().EditRoom([](Room& room) { room.Level.Resize(20); });
    Put({3, 0}, 0x8001);
    Put({4, 0}, 0x8002);
    room_.Drag({3, 0}, {4, 1}, kRight);
    EXPECT_THAT(User().TakePrompts(),
                ElementsAre(testing::Field(&Prompt::Title, "This should never happen.")));

    // The same rectangle, this time ending on a block that has data: no report follows, and the
    // corner without data becomes a disabled cell.
    room_.Drag({4, 0}, {3, 1}, kRight);
    EXPECT_FALSE(Doc().Clipboard().At(1, 1).Enabled);
    room_.Click({3, 1});
    room_.Click({9, 9});
    // Block 9,9 has index 153, far past the data, so each of these keys must be ignored without a
    // message.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Equal, Qt::Key_A, Qt::Key_D, Qt::Key_L, Qt::Key_5}) {
        room_.PressKey({9, 9}, key);
    }
    DragMouse(Find(window_, "Slopes1"), {5, 5}, room_.View(), room_.Block({9, 9}));
    EXPECT_EQ(Blocks(TheRoom()), "3,0=8001/00 4,0=8002/00 3,1=8001/00");
    EXPECT_THAT(User().TakeTexts(), ElementsAre());
}

TEST_F(BlockToolTest, TypeSelectorRetypesOnlyABlockPickedInThisRoom) {
    OpenBlank(sample::kSmallRoom);
    Put({2, 2}, 0xA723, 0x0F);
    room_.Click({2, 2}, kRight);
    EXPECT_EQ(status_, "0F");
    EXPECT_EQ(TextOf(window_, "PatternText"), "Spike Block.");

    // Picks tile 1 from the tile menu. The clipboard no longer matches the block picked in the
    // room, yet that block is still the one the selector retypes.
    Click(Find(window_, "MenuPicture1"), QPoint(20, 5));
    Click(window_, "PatternPreviewCheck");
    Slide(window_, "VScroll1", 12);
    // Only the top four bits change, from A to C. The tile and flip bits 0x723 and the BTS stay.
    EXPECT_EQ(Blocks(TheRoom()), "2,2=C723/0F");
    EXPECT_EQ(Doc().Clipboard().At(0, 0).Word.bits, 0xC001);
    EXPECT_EQ(Doc().View().MarkedType, BlockType::Shot);

    Doc().EditView([](ViewOptions& options) { options.ShowLayer1 = false; });
    Slide(window_, "VScroll1", 13);
    EXPECT_EQ(Blocks(TheRoom()), "2,2=C723/0F");

    Doc().EditView([](ViewOptions& options) { options.ShowLayer1 = true; });
    OpenBlank(sample::kSmallRoom);
    // Opening a room, even the same one, forgets the picked block, so the selector has nothing to
    // retype.
    Slide(window_, "VScroll1", 14);
    EXPECT_EQ(Blocks(TheRoom()), "");
}

TEST_F(BlockToolTest, EachDragSourceChangesTheBlockThatItIsDroppedOn) {
    OpenBlank(sample::kSmallRoom);
    editor_.SetTileSize(24);
    for (int column = 1; column <= 4; ++column) Put({column, 2}, 0x8D23, 0x77);
    const auto drop = [&](const char* source, QPoint from, int column) {
        DragMouse(Find(window_, source), from, room_.View(), room_.Block({column, 2}));
    };

    Choose(window_, "BTS_List1", "40 (right door)");
    drop("BTS_Image1", {8, 8}, 1);
    Click(window_, "BTSMenuFlip_0");
    // Shapes are 16 pixels wide and eight to a row: row 1, column 5 is 8 + 5 = 0x0D. The flip
    // chosen above adds 0x40, which gives 4D.
    drop("Slopes1", {5 * 16 + 8, 16 + 8}, 2);
    EXPECT_EQ(status_, "4D");
    drop("Special1", {8, 8}, 3);
    Click(window_, "ReSpawning1");
    drop("Special1", {3 * 16 + 8, 8}, 4);
    // Dropped on another widget instead of the room, so no block may change.
    DragMouse(Find(window_, "Slopes1"), {8, 8}, Find(window_, "MenuPicture1"), {8, 8});
    // The BTS image replaces just the BTS. The other two sources set the type as well, and the
    // lower bits D23 stay in all four.
    EXPECT_EQ(Blocks(Saved()), "1,2=8D23/40 2,2=1D23/4D 3,2=CD23/0A 4,2=ED23/02");

    Click(window_, "YellowSlopes1");
    EXPECT_EQ(TextOf(window_, "YellowSlopes1"), "Yellow Hidden");
    EXPECT_EQ(Find(window_, "Slopes1").height(), 64);
    EXPECT_FALSE(Doc().Preferences().YellowSlopesShown);
}

TEST_F(BlockToolTest, CtrlSetsTheLiquidSurfaceInTheGamesPixels) {
    Doc().OpenRoom(sample::kSmallRoom);
    const LevelData level = TheRoom().Level;
    // The mouse always lets go at y = 100, and the surface is y * 16 / tile size. At 24 pixels a
    // block that is 66.7, rounded to 67 = 0x43.
    for (const auto& [tile_size, surface] : {std::pair(16, 100), {8, 200}, {32, 50}, {24, 67}}) {
        editor_.SetTileSize(tile_size);
        DragMouse(room_.View(), {50, 20}, room_.View(), {50, 100}, kCtrlLeft);
        EXPECT_EQ(TheRoom().CurrentFX1->SurfaceStart, surface);
    }
    EXPECT_EQ(status_, "Liquid Surface = $43");
    // A drag with Ctrl must not stamp, so the level is the same after the save.
    EXPECT_EQ(Saved().Level, level);
    EXPECT_EQ(BytesAt(SnesToPc(0x83, TheRoom().CurrentState.FX1Pointer) + 2, 2), "43 00");

    const auto under_water = [&] { return room_.View().grab({150, 150, 20, 20}).toImage(); };
    const QImage flooded = under_water();
    room_.Hover({0, 0});
    EXPECT_NE(under_water(), flooded);
}

TEST_F(BlockToolTest, RoomsWithoutALiquidKeepTheirBytes) {
    for (const RoomId id : {sample::kRoomWithEmptyFX1, sample::kRoomWithoutFX1}) {
        Doc().OpenRoom(id);
        const Room before = TheRoom();
        room_.Click({1, 1}, kCtrlLeft);
        EXPECT_EQ(TheRoom(), before);
    }
    EXPECT_EQ(User().TakeTexts(),
              QStringList{"DisplayFX1 = False, yet we're still able to edit its values?"});
}

TEST_F(BlockToolTest, ScrollEditorCyclesScreensAndSavesThem) {
    Doc().OpenRoom(sample::kRoomWithLayer2);
    const PcOffset scrolls = SnesToPc(0x8F, TheRoom().CurrentState.ScrollPointer);
    // One byte for each of the four screens. 07 is not a value that the cycling produces, to see
    // what a click makes of it.
    Patch(scrolls, "00 01 02 07");
    editor_.SetTileSize(20);
    Put({0, 0}, 0x1234);
    editor_.ToggleScrollEditor();
    // Two screens each way are 32 blocks, drawn at 8 pixels whatever tile size was chosen. The
    // choice of 20 is kept for the way back.
    EXPECT_EQ(room_.View().size(), QSize(256, 256));
    EXPECT_EQ(editor_.ChosenTileSize(), 20);
    // Entering the scroll editor drops the unsaved block edit.
    EXPECT_NE(TheRoom().Level.Layer1Tiles[0].bits, 0x1234);
    room_.Click({1, 10}, kRight);
    // The middle of row 10 is at y = 84 in the view, which is 84 * 16 / 8 = 168 in the game's
    // pixels.
    EXPECT_EQ(TheRoom().CurrentFX1->SurfaceStart, 168);
    EXPECT_EQ(Doc().Clipboard().Columns, 0);

    int plm_requests = 0;
    QObject::connect(&editor_, &LevelEditor::ScrollPLMRequested, [&] { ++plm_requests; });
    QObject::connect(&editor_, &LevelEditor::SaveRoomRequested, [&] { Doc().SaveRoom(); });
    Click(window_, "SaveScrollCommand1_1");
    EXPECT_EQ(User().TakeTexts(), QStringList{"No scroll changes have been made."});

    const LevelData level = TheRoom().Level;
    room_.Drag({1, 1}, {5, 1});
    // Each click advances the screen under it: 01 to 02, 02 to 00 and 07 to 00. The drag before
    // stays inside the first screen and counts once, 00 to 01.
    for (const QPoint cell : {QPoint(17, 1), QPoint(1, 30), QPoint(30, 30)}) room_.Click(cell);
    room_.PressKey({1, 1}, Qt::Key_Left);
    EXPECT_EQ(status_, "03");
    Click(window_, "SaveScrollCommand1_1");
    EXPECT_EQ(plm_requests, 1);
    Click(window_, "ScrollEditorOption1_0");
    EXPECT_FALSE(Find(window_, "SaveScrollCommand1_1").isVisible());
    Click(window_, "SaveScrollCommand1_0");
    EXPECT_EQ(BytesAt(scrolls, 4), "01 02 00 00");
    EXPECT_EQ(TheRoom().Level, level);

    Doc().OpenRoom(sample::kRoomWithoutScrollData);
    room_.Click({1, 1});
    EXPECT_THAT(status_.toStdString(), StartsWith("Can't change scrolls in this room"));
    editor_.ToggleScrollEditor();
    EXPECT_EQ(Doc().View().TileSize, 20);
}

/// Collects what a widget is asked to paint.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) {
        // Lets paints that are already queued happen first, so they are not counted as the test's
        // own.
        QApplication::processEvents();
        widget.installEventFilter(this);
    }

    QRegion Take() {
        // Qt delays and merges repaints until events are processed; without this call the region
        // would still be empty.
        QApplication::processEvents();
        return std::exchange(painted_, {});
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
        // Passing the event on lets the widget paint as usual.
        return false;
    }

private:
    QRegion painted_;
};

TEST_F(BlockToolTest, RepaintsOnlyAroundTheCursorFrameAndTheStamp) {
    OpenBlank(sample::kRoomWithLayer2);
    room_.Drag({0, 0}, {3, 3}, kRight);
    room_.Hover({5, 5});
    PaintWatch watch(room_.View());

    room_.Hover({20, 20});
    const QRegion moved = watch.Take();
    EXPECT_TRUE(moved.contains(QPoint(80, 80)) && moved.contains(QPoint(383, 383)));
    // The frame is 4 * 16 = 64 pixels wide. Only its old place at 5 * 16 = 80 and its new one at
    // 20 * 16 = 320 may be painted.
    EXPECT_TRUE((moved - QRect(80, 80, 64, 64) - QRect(320, 320, 64, 64)).isEmpty());
    // Still inside block 20,20, so the frame does not move and nothing needs painting.
    MoveMouse(room_.View(), {321, 321});
    EXPECT_TRUE(watch.Take().isEmpty());

    room_.Click({20, 20});
    const QRegion stamped = watch.Take();
    EXPECT_TRUE((QRegion(320, 320, 64, 64) - stamped).isEmpty());
    EXPECT_FALSE(stamped.contains(QPoint(200, 200)));
}

}  // namespace
}  // namespace telvo
