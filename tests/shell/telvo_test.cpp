/*
 * Tests the main window as a whole: its layout at each editor size, its caption, saving, the
 * cover, and what it remembers between runs. Tests act through menu items, named controls and
 * keys, then check widget geometry, the status text or the bytes of the image. Changes() and
 * BytesAt() tell whether a save reached the image, while Status() reads the caption, which serves
 * as both title and status line.
 */
#include <QComboBox>
#include <QDialog>

#include "base/files.h"
#include "shell/editor_layout.h"
#include "shell/shell_test.h"
#include "support/sample_rooms.h"
#include "widgets/controls.h"
#include "widgets/tile_grid.h"

namespace telvo {
namespace {

using TelvoTest = ShellTest;

/// The state record follows the header's 11 bytes and the code of the only state.
constexpr PcOffset kSmallRoomState = sample::kSmallRoom + 13;

TEST_F(TelvoTest, EachEditorSizeShowsItsScreens) {
    const std::pair<int, QSize> cases[] = {{1, {2, 2}},  {2, {2, 2}},  {4, {3, 2}},  {5, {3, 2}},
                                           {8, {4, 3}},  {9, {4, 3}},  {10, {5, 4}}, {11, {5, 4}},
                                           {12, {6, 5}}, {13, {6, 5}}, {0, {2, 1}}};
    for (const auto& [item, screens] : cases) {
        SCOPED_TRACE(item);
        ClickMenu(ElementName("mnuEditorSizes", item));
        // A screen is 256 pixels wide and high, and the frame adds 17 each way: 3 by 2 screens
        // give 785 by 529.
        const QSize room = screens * 256 + QSize(17, 17);
        EXPECT_EQ(Find(Window(), "FakeFrame1").geometry(), QRect(QPoint(0, 32), room));
        EXPECT_EQ(Find(Window(), "Picture1").pos(), QPoint(0, 32 + room.height()));
        EXPECT_EQ(Find(Window(), "FakeFrame2").geometry(),
                  QRect(room.width() + 3, 32, 266, room.height() + 128));
        // The side panel is 266 wide with a gap of 3 on both sides, so 2 by 2 screens make the
        // window 529 + 272 = 801 wide and 529 + 163 = 692 high.
        EXPECT_EQ(Window().size(), room + QSize(3 + 266 + 3, 32 + 128 + 3));
        // The point 18 pixels into the button must fall on the window's right edge, so the button
        // moves along with the width.
        EXPECT_EQ(Find(Window(), "TaskCommand1_2").mapTo(&Window(), QPoint(18, 0)).x(), Window().width());
    }
    // The caption counts 15 units to a pixel: 800 * 15 = 12000 and 400 * 15 = 6000.
    Window().resize(800, 400);
    EXPECT_EQ(Status(), "X = 12000   Y = 6000");
}

TEST_F(TelvoTest, AnotherEditorSizePutsTheTileCursorBackOnTheFirstTile) {
    auto& tiles = Find<TileGrid>(Window(), "MenuPicture1");
    // Both end cells belong to the frame: columns 2 to 4 are 3 wide and rows 1 to 2 are 2 high.
    DragMouse(tiles, tiles.CellRect({2, 1}).center(), tiles, tiles.CellRect({4, 2}).center());
    ASSERT_EQ(tiles.Frame(), QRect(2, 1, 3, 2));

    ClickMenu("mnuEditorSizes_2");
    EXPECT_EQ(tiles.Frame(), QRect(0, 0, 1, 1));
}

TEST(EditorLayoutTest, TheCustomSizesKeepTheirPanelsOnTheScreen) {
    const QSize screen(1280, 800);
    // The room panel fills all below the top 32 pixels, 800 - 32 = 768. The side panel also keeps
    // 3 pixels free at the right and bottom: 1280 - 266 - 3 = 1011 and 800 - 32 - 3 = 765.
    EXPECT_EQ(LayoutOfEditorSize(6, screen).RoomPanel, QRect(0, 32, 1280, 768));
    EXPECT_EQ(LayoutOfEditorSize(7, screen).SidePanel, QRect(1011, 32, 266, 765));
}

TEST_F(TelvoTest, TheRoomViewPointsWithTheIconsPointer) {
    const QCursor pointer = Find(Window(), "Picture2").cursor();
    // Both images are brought to one format first, because images of different formats do not
    // compare as equal even with the same picture.
    const auto argb = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    EXPECT_EQ(argb(pointer.pixmap().toImage()), argb(QImage(":/ui/room_cursor.png")));
    EXPECT_EQ(pointer.hotSpot(), QPoint(13, 6));
}

TEST_F(TelvoTest, TheCaptionShowsTheFiguresOfASaveOnlyAfterTheSaveThatMadeThem) {
    Show(Window());
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Status().contains(" / "));
    Changes();

    const auto permissions = QFile::permissions(ImagePath());
    // The read-only file makes the second save fail. Permissions come back before the checks, so a
    // failed check cannot leave the file locked.
    QFile::setPermissions(ImagePath(), QFile::ReadOwner);
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    QFile::setPermissions(ImagePath(), permissions);

    EXPECT_EQ(User().TakeTexts(), QStringList(ImagePath() + "\n\nThe file is read-only."));
    // The figures of the first save must be gone, or they would seem to belong to the failed one.
    EXPECT_EQ(Status(), "TELVO");
    EXPECT_EQ(Changes(), "");
}

TEST_F(TelvoTest, TheTitleDragsTheWindowUnlessItIsMaximized) {
    const auto drag = [&](Mouse mouse) {
        QWidget& caption = Find(Window(), "TELVOCaption");
        const QPoint before = Window().pos();
        PressMouse(caption, {20, 8}, mouse);
        MoveMouse(caption, {50, 12});
        // After a drag by (30, 4) the pointer that was at (50, 12) is at (20, 8) in the caption
        // again, so the move that ReleaseMouse sends first adds nothing to the distance.
        ReleaseMouse(caption, {20, 8}, mouse);
        return Window().pos() - before;
    };
    EXPECT_EQ(drag({Qt::RightButton}), QPoint(0, 0));
    ClickMenu("mnuEditorSizes_7");
    EXPECT_TRUE(Window().isMaximized());
    EXPECT_EQ(drag({}), QPoint(0, 0));
    // Choosing an ordinary size also ends the maximized state, so the same drag now works.
    ClickMenu("mnuEditorSizes_0");
    EXPECT_EQ(drag({}), QPoint(30, 4));
}

TEST_F(TelvoTest, TheOtherPageEditsTheStateAndKeepsValuesThatItHasNoNameFor) {
    // The three bytes are the graphic set, the music track and the music control. The set is
    // listed one higher than it is stored: 02 shows as 3, and choosing 12 stores 0B.
    Patch(kSmallRoomState + 3, "02 4B 05");
    ChooseRoom(sample::kSmallRoom);
    Click(Window(), "Option1_2");
    EXPECT_EQ(TextOf(Window(), "StateGraphicSetCombo1"), "3");
    EXPECT_EQ(TextOf(Window(), "MusicTrack1"), "4B = ???");
    EXPECT_EQ(TextOf(Window(), "MusicControl1"), "05 = No change/Song One");

    Choose(Window(), "StateGraphicSetCombo1", "12");
    Choose(Window(), "MusicControl1", "07 = Mute");
    // Choices stay out of the image until the save. That save must write back 4B, the track
    // without a name, unchanged.
    EXPECT_EQ(Changes(), "");
    Show(Window());  // Keys go to the active window only.
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(BytesAt(kSmallRoomState + 3, 3), "0B 4B 07");
    EXPECT_TRUE(Status().contains(" / "));

    ChooseRoom(sample::kSmallRoom);
    // Counted after the room is loaded a second time, when an entry added at each load would show.
    EXPECT_EQ(Find<QComboBox>(Window(), "MusicTrack1").count(), 26);
    Choose(Window(), "MusicTrack1", "2D = Ceres");
    ClickMenu("mnuSaveRoom");
    EXPECT_EQ(BytesAt(kSmallRoomState + 3, 3), "0B 2D 07");
}

TEST_F(TelvoTest, TheCoverHoldsBackEveryCommandUntilItIsClicked) {
    // Gives the save something to write; otherwise an empty Changes() would not show that the
    // cover stopped it.
    Doc().EditRoom([](Room& room) { room.CurrentState.MusicTrack = 0x4B; });
    Window().CoverTELVO();
    PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Changes(), "");
    EXPECT_FALSE(Item("mnuHelp").isEnabled());

    // This button closes the window when nothing covers it. Here the click only takes the cover
    // away, and the save below goes through.
    Click(Window(), "TaskCommand1_2");  // The cover lies over it.
    EXPECT_TRUE(Window().isVisible());
    ClickMenu("mnuSaveRoom");
    EXPECT_NE(Changes(), "");
}

TEST_F(TelvoTest, AnotherViewDisablesSavingUntilTheLevelEditorIsBack) {
    QWidget other(&Window());
    // Each way back starts from the same replaced view, so the loop shows that either one alone
    // restores the editor and its save item.
    const std::function<void()> ways_back[] = {[&] { ClickMenu("mnuLevelEditor"); },
                                               [&] { ChooseRoom(sample::kSmallRoom); }};
    for (const auto& go_back : ways_back) {
        Window().ShowInPlaceOfLevelEditor(&other);
        EXPECT_TRUE(other.isVisible());
        EXPECT_FALSE(Find(Window(), "Picture2").isVisible());
        EXPECT_FALSE(Item("mnuSaveRoom").isEnabled());
        go_back();
        EXPECT_FALSE(other.isVisible());
        EXPECT_TRUE(Find(Window(), "Picture2").isVisible());
        EXPECT_TRUE(Item("mnuSaveRoom").isEnabled());
    }
}

TEST_F(TelvoTest, ALongStatusStaysClearOfTheButtonsAndCanBeReadInFull) {
    const QString text = QString("A long status. ").repeated(10);
    Doc().ShowStatus(text);
    const QWidget& caption = Find(Window(), "TELVOCaption");
    // The caption has to end where the first button begins. The 150 characters need not fit, since
    // the tool tip holds them all.
    EXPECT_EQ(caption.width(), Find(Window(), "BrowserButtons1_1").x());
    EXPECT_EQ(caption.toolTip(), text);
}

TEST_F(TelvoTest, ClosingStoresTheChoicesAndTheNextStartAppliesThem) {
    const QStringList choices = {"mnuEditorSizes_4",  "mnuTileSizes_24", "mnuLightBulb_2",
                                 "mnuTransparentBTS", "mnuDrawPLMBox",   "mnuPaletteType_1",
                                 "mnuLanguage_3"};
    for (const QString& item : choices + QStringList{"mnuDoSnap", "mnuScrollEditor"}) ClickMenu(item);
    ChooseRoom(sample::kSmallRoom);
    // The dialog has no parent, so it would not go away with the main window by itself; closing
    // must take it down too.
    const auto pointers = std::make_unique<QDialog>();
    pointers->show();

    Click(Window(), "TaskCommand1_1");
    EXPECT_TRUE(Window().isVisible());
    Click(Window(), "TaskCommand1_2");
    EXPECT_FALSE(Window().isVisible() || pointers->isVisible());
    EXPECT_FALSE(QFile::exists(ImagePath() + ".bin"));
    // The record starts with the choices in order: 04 for size 4, 18 for tile size 24 in hex, 02
    // for light bulb 2.
    EXPECT_EQ(HexText(ByteSpan(ReadFile(Folder().SettingsPath())).first(17)),
              "04 18 02 FF FF FF 01 00 03 01 00 00 37 39 35 41 38");

    StartAgain();
    for (const QString& item : choices) EXPECT_TRUE(Item(item).isChecked()) << item.toStdString();
    // Editor size 4 shows 3 by 2 screens: 3 * 256 + 17 = 785 and 2 * 256 + 17 = 529.
    EXPECT_EQ(Find(Window(), "FakeFrame1").size(), QSize(785, 529));
    EXPECT_EQ(Doc().CurrentRoom().Id, sample::kSmallRoom);
    EXPECT_NE(TextOf(Window(), "MenuLabel_0"), "&File");
}

}  // namespace
}  // namespace telvo
