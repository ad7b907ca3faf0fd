/*
 * Saves the room, the map or a whole area as a bitmap and compares it with a picture made
 * independently. OpenRoomAt draws the current room straight from the document at a given block
 * size, so it serves as the expected result without going through the window. Making a picture
 * must leave the edited room, the screen and the browsing history as they were.
 */
#include "base/files.h"
#include "graphics/pixels.h"
#include "graphics/room_renderer.h"
#include "shell/map/map_test.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SnapshotsTest : public MapTest {
protected:
    // The format is named, so a file that is not a real BMP gives a null image.
    QImage Bitmap(const QString& name) { return QImage(Path(name), "BMP"); }

    QImage OpenRoomAt(int tile_size) {
        ViewOptions options = Doc().View();
        options.TileSize = tile_size;
        const Room& room = Doc().CurrentRoom();
        return RoomRenderer(QImage(Folder().File("bts_special.gif")))
            .DrawRoom(room, Doc().Sheet(), options, RoomRect(room, tile_size));
    }

    /// Starts again with only these in the room list.
    void ListRooms(const char* lines) {
        StartAgain([&] { WriteScratchFile(Folder().File("mdb.txt"), ToBytes(lines)); });
    }
};

TEST_F(SnapshotsTest, SavesTheWholeRoomAsItIsShown) {
    ChooseRoom(sample::kRoomWithLayer2);
    ClickMenu("mnuTileSizes_24");
    // Left unsaved, so the bitmap has to come from the room in memory.
    Doc().EditRoom([](Room& room) { room.Level.Layer1Tiles[40] = {0x8100}; });
    PressKey(Window(), Qt::Key_Print, Qt::ShiftModifier);
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Created:\n" + Path("game_7A408.bmp")));
    // 32 blocks of 24 pixels make 768 on each side, whatever part of the room the window shows.
    EXPECT_EQ(Bitmap("game_7A408.bmp").size(), QSize(768, 768));
    EXPECT_TRUE(Bitmap("game_7A408.bmp") == OpenRoomAt(24));
}

TEST_F(SnapshotsTest, SavesTheMapWithANameThatStaysOffTheScreen) {
    OpenMap();
    // Images of different formats never compare equal, so the screen is brought to the same format
    // as the bitmap.
    const QImage shown = Shown("MapPicture2").convertToFormat(QImage::Format_RGB32);
    KeyAt(3, 3, Qt::Key_F12);
    ClickMenu("mnuLevelToBitmap_0");
    // Key and menu write the same file, and the second picture replaces the first without a
    // question.
    EXPECT_THAT(User().TakeTexts(), ElementsAre(Path("game_CRATERIA.bmp"), Path("game_CRATERIA.bmp")));

    const QImage saved = Bitmap("game_CRATERIA.bmp");
    // The room's outline ends at y = 49, so everything from 56 down has to match the screen. The
    // name is drawn in the top left corner.
    constexpr QRect kName(0, 0, 80, 16), kClearOfTheOutline(0, 56, 512, 200);
    EXPECT_EQ(saved.size(), QSize(512, 256));
    EXPECT_TRUE(saved.copy(kClearOfTheOutline) == shown.copy(kClearOfTheOutline));
    EXPECT_FALSE(saved.copy(kName) == shown.copy(kName));
    EXPECT_TRUE(Shown("MapPicture2").convertToFormat(QImage::Format_RGB32) == shown);
}

TEST_F(SnapshotsTest, AssemblesAnAreaAndLeavesTheOpenRoomAlone) {
    // Two rooms on one screen, one that reaches over the corner, one of Brinstar and two that do not load.
    Patch(sample::kSmallRoom + 2, "02 03");
    Patch(0x793D5 + 2, "02 03");
    // Column 3F and row 1F are the last on the map, so only the first screen of this room fits
    // into the picture.
    Patch(sample::kFirstRoom + 2, "3F 1F");
    Patch(0x792FD + 11, "34 12");
    ListRooms("791F8\n795A8\n792FD\n793D5\n79D19\nFFFFFF\n");
    // Returns the top left screen: 16 blocks of 4 pixels give 64 on each side. It also makes the
    // room the current one, which the history check at the end relies on.
    const auto first_screen = [&](RoomId room) {
        ChooseRoom(room);
        return OpenRoomAt(4).copy(0, 0, 64, 64);
    };
    const QImage one = first_screen(sample::kSmallRoom), other = first_screen(0x793D5);
    const QImage corner = first_screen(sample::kFirstRoom);
    // 64 by 32 screens of 64 pixels each.
    QImage expected(4096, 2048, QImage::Format_RGB32);
    expected.fill(kBlack);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Column 2 and row 3 lie at (128, 192). Where two rooms share a screen, their pixels
            // are combined with a bitwise OR.
            expected.setPixel(128 + x, 192 + y, one.pixel(x, y) | other.pixel(x, y));
            expected.setPixel(4032 + x, 1984 + y, corner.pixel(x, y));
        }
    }

    // Neither the larger blocks of the view nor the edit below may show in the area's picture,
    // which is still expected as it was drawn above.
    ClickMenu("mnuTileSizes_24");
    Doc().EditRoom([](Room& room) { room.Level.Layer1Tiles[0] = {0x8123}; });
    const Room edited = Doc().CurrentRoom();
    ClickMenu("mnuLevelToBitmap_2");
    EXPECT_TRUE(Bitmap("game_CRATERIA.bmp") == expected);
    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].Title, "Region map saved.");
    // The rooms that failed to load are listed. The one from Brinstar is passed over, as it
    // belongs to another area.
    EXPECT_THAT(prompts[1].Text.toStdString(), HasSubstr("\n792FD, FFFFF"));

    EXPECT_TRUE(Doc().CurrentRoom() == edited);
    Click(Window(), "BrowserButtons1_2");
    // 793D5 was chosen just before the current room, so the rooms read for the picture have left
    // no entries in the history.
    EXPECT_EQ(Doc().CurrentRoom().Id, 0x793D5);
}

TEST_F(SnapshotsTest, SaysWhenThereIsNoPicture) {
    // A folder with the bitmap's name makes writing the file fail.
    MakeFolder(Path("game_791F8.bmp"));
    ClickMenu("mnuLevelToBitmap_0");
    EXPECT_TRUE(User().TakeTexts().join(' ').startsWith(Path("game_791F8.bmp") + "\n\n"));

    // 255 screens are 4080 blocks on each side. The message gives the size, and no picture is
    // attempted.
    Doc().EditRoom([](Room& room) { room.ScreensWide = room.ScreensHigh = 255; });
    ClickMenu("mnuLevelToBitmap_0");
    EXPECT_THAT(User().TakeTexts(), ElementsAre("No picture can be made of a room of 255 x 255 screens."));
}

}  // namespace
}  // namespace telvo
