/*
 * Edits load stations, which are entries of seven words found through a table with one pointer per
 * area. Command1 writes to the image file at once, without a room save, and Changes reports what
 * differs since it was last called. The number of entries is worked out from the distance between
 * an area's pointer and the next.
 */
#include "dialogs/room/load_points1.h"

#include <QMenu>

#include "room_dialog_test.h"

namespace telvo {
namespace {

using testing::ElementsAre;

class LoadPoints1Test : public RoomDialogTest {
protected:
    static constexpr PcOffset kTable = 0x44B5;

    static int IndexCount(const QWidget& window) { return Find<QComboBox>(window, "ASINDEX1").count(); }

    static void ChooseRoomCommand(QWidget& window, int item) {
        WithWindow(
            "mnuRoomIDCommand", [&] { Click(window, "RoomIDCommand1"); },
            [&](QWidget& menu) {
                // The menu is clicked at the middle of the item, counted from 0: item 0 enters the
                // open room's id and item 1 opens the room of the station.
                Click(menu, static_cast<QMenu&>(menu).actionGeometry(menu.actions()[item]).center());
            });
    }
};

TEST_F(LoadPoints1Test, WritesTheChosenEntryAtOnce) {
    // FE72 minus FE00 is 114 bytes, which makes 8 whole entries of 14. The next pointer, 0000, is
    // below FE72, so BRINSTAR gets none.
    Patch(kTable, "00 FE 72 FE 00 00");
    Patch(0x7E00 + 5 * 14, "01 00 02 00 03 00 04 00 05 00 06 00 07 00");
    // Has to be set before the window is built. The button shows its low 16 bits, A3C4.
    Doc().Kept().StationDoorOffset = 0x1A3C4;
    LoadPoints1 window(Doc());
    Show(window);
    EXPECT_EQ(IndexCount(window), 8);
    Choose(window, "ASINDEX1", "05");
    EXPECT_EQ(Texts(window, "ASTEXT", 7), "0001 0002 0003 0004 0005 0006 0007");

    ChooseRoomCommand(window, 0);
    EXPECT_EQ(TextOf(window, "DoorDataCommand1"), "<- A3C4");
    Click(window, "DoorDataCommand1");
    Type(window, "ASTEXT_6", "FFE0");
    Click(window, "Command1");
    EXPECT_EQ(Changes(), "007E46: A8 95 C4 A3; 007E52: E0 FF");

    Choose(window, "RegionCombo1", "BRINSTAR");
    EXPECT_EQ(IndexCount(window), 0);
    EXPECT_FALSE(Find(window, "Command1").isEnabled());
    Choose(window, "RegionCombo1", "DEBUG");
    EXPECT_EQ(IndexCount(window), 17);
    EXPECT_EQ(TextOf(window, "ASINDEX1"), "00");
    Type(window, "ASTEXT_0", "1");
    Click(window, "Command2");
    EXPECT_EQ(Changes(), "");
}

TEST_F(LoadPoints1Test, EntersTheRoomOfAStationInTheOpenRoomsArea) {
    Doc().OpenRoom(sample::kRoomWithLayer2);
    LoadPoints1 window(Doc());
    Show(window);
    EXPECT_EQ(TextOf(window, "RegionCombo1"), "BRINSTAR");
    EXPECT_FALSE(Find(window, "DoorDataCommand1").isEnabled());
    ChooseRoomCommand(window, 1);
    const QString entered = RoomIdText(Open().Id);
    EXPECT_EQ(entered, "7" + TextOf(window, "ASTEXT_0"));

    Type(window, "ASTEXT_0", "11F8");
    ChooseRoomCommand(window, 1);
    EXPECT_THAT(User().TakeTexts(), ElementsAre("This room is not in the list!"));
    EXPECT_EQ(RoomIdText(Open().Id), entered);
}

TEST_F(LoadPoints1Test, ReachesAnEntryPastTheFirst32KiBOfAFileWithACopierHeader) {
    // The one entry starts at 0x7FE4, so its last word is at 0x7FF0, or 0x81F0 in a file with 512
    // bytes in front.
    Patch(kTable, "E4 FF F2 FF");
    Patch(0x7FE4, Bytes(14));
    Bytes file(512);
    Append(file, Image().File());
    WriteFile(ImagePath(), file);
    // Called for its side effect: the added header must not count as a change later.
    Changes();

    LoadPoints1 window(Doc());
    Show(window);
    EXPECT_EQ(IndexCount(window), 1);
    Type(window, "ASTEXT_6", "1234");
    Click(window, "Command1");
    EXPECT_EQ(Changes(), "0081F0: 34 12");
}

TEST_F(LoadPoints1Test, SurvivesATableThatIsBlankOrCutOff) {
    // Pointers that are all equal leave no bytes for an entry, so there is nothing to write.
    Patch(kTable, Bytes(16, 0xFF));
    EXPECT_FALSE(Find(LoadPoints1(Doc()), "Command1").isEnabled());
    CutImageAt(kTable);
    EXPECT_THROW(LoadPoints1{Doc()}, RomError);
}

}  // namespace
}  // namespace telvo
