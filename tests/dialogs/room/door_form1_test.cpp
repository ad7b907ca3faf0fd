/*
 * Edits door records through the door window and checks its nine boxes and the bytes that a save
 * changes. Data passes through three stages: the boxes, the room once Command3 is clicked, and the
 * image once the room is saved. The tests also cover clone doors, which PrepareCloneDoor adds to a
 * list kept by the document and the window copies onto a door of the open room. A record is 12
 * bytes: destination room, flags, direction, cap column and row, screen column and row, distance
 * and a last word.
 */
#include "dialogs/room/door_form1.h"

#include "room_dialog_test.h"

namespace telvo {
namespace {

using testing::ElementsAre;

// Column 6 of row 15 in a room 16 blocks wide; the window opened on it starts at door 1.
constexpr int kBlockOfDoor1 = 15 * 16 + 6;
constexpr int kNoDoorBlock = 0;

class DoorForm1Test : public RoomDialogTest {
protected:
    DoorForm1Test() {
        Patch(door_, "F8 91 40 04 21 16 03 01 34 12 78 56");
        Doc().OpenRoom(sample::kSmallRoom);
    }

    static QString Shown(const QWidget& window) { return Texts(window, "DoorProp1", 9); }

    // Initialized before the constructor's body, which patches the record at this offset and
    // reopens the room to read it.
    const PcOffset door_ = Open().RoomDoors[1].Offset;
};

TEST_F(DoorForm1Test, OnlyWhatIsRememberedReachesTheImage) {
    DoorForm1 window(Doc(), kBlockOfDoor1);
    Show(window);
    EXPECT_EQ(TextOf(window, "DoorList1"), "Door $01");
    EXPECT_EQ(Shown(window), "91F8 40 04 21 16 03 01 1234 5678");
    // An emptied box counts as 00. Box 1 is byte 2 of the record and box 8 is the word at byte 10,
    // hence the two offsets expected below.
    Type(window, "DoorProp1_1", "");
    Type(window, "DoorProp1_8", "ABCD");
    Click(window, "Command3");
    Choose(window, "DoorList1", 0);
    // Command3 is not clicked after this, so the value stays in the window and is missing from the
    // changes.
    Type(window, "DoorProp1_0", "1111");
    EXPECT_EQ(ChangesOfSaveRoom(), At(door_ + 2, "00; ") + At(door_ + 10, "CD AB"));
}

TEST_F(DoorForm1Test, TheGamesDoorsKeepTheirCapsUntilTheirScreenOrDirectionChanges) {
    const struct {
        RoomId Room;
        int Door;
        PcOffset Record;
        const char* Shown;
        const char* Option;  ///< The one of the door's direction.
        const char* Box;
        const char* Typed;
        const char* Edited;
        const char* Written;
    } cases[] = {
        {sample::kRoomWithStrayCap, 0, sample::kStrayCapDoorRecord, "A923 00 05 AE 16 0C 01 8000 0000",
         "Door1_1", "DoorProp1_5", "0D", "A923 00 05 DE 16 0D 01 8000 0000", "019826: DE; 019828: 0D"},
        // An elevator: a new row of screens moves the cap's row only.
        {sample::kRoomWithElevatorDoor, 1, sample::kElevatorDoorRecord, "B236 A0 02 00 00 04 00 0000 0000",
         "Door1_2", "DoorProp1_6", "01", "B236 A0 02 00 10 04 01 0000 0000", "0196FB: 10; 0196FD: 01"},
    };
    // The cap of the first door is in column AE, although screen 0C with direction 05 would give
    // CE. It has to survive as long as screen and direction end up as they were; with screen 0D it
    // is worked out anew as DE.
    for (const auto& door : cases) {
        SCOPED_TRACE(door.Shown);
        OpenSaved(door.Room);
        ASSERT_EQ(Open().RoomDoors.at(door.Door).Offset, door.Record);
        DoorForm1 window(Doc(), kNoDoorBlock);
        Show(window);
        Choose(window, "DoorList1", door.Door);
        EXPECT_EQ(Shown(window), door.Shown);
        Click(window, door.Option);
        EXPECT_EQ(Shown(window), door.Shown);
        // Typed again, or turned away and back, the door keeps its cap.
        const QStringList shown = QString(door.Shown).split(' ');
        Type(window, "DoorProp1_5", shown[5]);
        Type(window, "DoorProp1_6", shown[6]);
        Type(window, "DoorProp1_2", shown[2]);
        EXPECT_EQ(Shown(window), door.Shown);
        Click(window, door.Option == QString("Door1_3") ? "Door1_0" : "Door1_3");
        Click(window, door.Option);
        EXPECT_EQ(Shown(window), door.Shown);
        Click(window, "Command3");
        EXPECT_EQ(ChangesOfSaveRoom(), "");

        Type(window, door.Box, door.Typed);
        EXPECT_EQ(Shown(window), door.Edited);
        Click(window, "Command3");
        EXPECT_EQ(ChangesOfSaveRoom(), door.Written);
    }
}

TEST_F(DoorForm1Test, TheDirectionFillsInTheCapAndTheDistance) {
    DoorForm1 window(Doc(), kBlockOfDoor1);
    Show(window);
    // The cap is the screen times 16 plus an offset set by the direction. Direction 3 uses 6 and
    // D, so screen 03, 01 gives 36 and 1D. The direction reads 07 because the bit of value 4 is
    // kept, which Bubble1 then clears.
    Click(window, "Door1_3");
    EXPECT_EQ(Shown(window), "91F8 40 07 36 1D 03 01 01C0 5678");
    Click(window, "Bubble1");
    EXPECT_EQ(Shown(window), "91F8 40 03 36 1D 03 01 01C0 5678");
    Click(window, "Door1_2");
    EXPECT_EQ(Shown(window), "91F8 40 02 36 12 03 01 8000 5678");
    PressKey(window, Qt::Key_Down);
    EXPECT_TRUE(IsChecked(window, "Door1_3"));
    EXPECT_EQ(Shown(window), "91F8 40 03 36 1D 03 01 01C0 5678");

    Type(window, "DoorProp1_2", "05");
    EXPECT_EQ(Shown(window), "91F8 40 05 3E 16 03 01 8000 5678");
    EXPECT_TRUE(IsChecked(window, "Bubble1") && IsChecked(window, "Door1_1"));
    EXPECT_FALSE(Find<QPushButton>(window, "Bubble1").icon().isNull());
    // 1A times 16 plus 6 is 1A6, and the cap's row keeps the low byte, A6.
    Type(window, "DoorProp1_6", "1A");
    EXPECT_EQ(Shown(window), "91F8 40 05 3E A6 03 1A 8000 5678");
}

TEST_F(DoorForm1Test, HandsTheDoorToTheLoadStations) {
    DoorForm1 window(Doc(), kBlockOfDoor1);
    Show(window);
    Click(window, "Command4");
    EXPECT_EQ(Doc().Kept().StationDoorOffset, door_);

    auto& list = Find<QListWidget>(window, "DoorList1");
    // The item's rectangle is in viewport coordinates, so the viewport has to get the double
    // click.
    DoubleClick(*list.viewport(), list.visualItemRect(list.item(1)).center());
    EXPECT_THAT(User().TakeTexts(),
                ElementsAre("Pointer for load station in destination room:   $" + PadHex(door_, 4)));
}

TEST_F(DoorForm1Test, ABlockWithoutADoorDisablesTheButtons) {
    // BTS 2 asks for a third door, which this room does not have. The clone door is prepared so
    // that Command2 lacks nothing but a chosen door.
    Doc().EditBlocks({}, [](LevelData& level) { level.BTSBytes[kBlockOfDoor1] = 2; });
    User().WillType("Clone");
    PrepareCloneDoor(Doc(), {0, 0});
    DoorForm1 window(Doc(), kBlockOfDoor1);
    Show(window);
    for (const char* name : {"Command2", "Command3", "Command4"})
        EXPECT_FALSE(Find(window, name).isEnabled()) << name;
    Choose(window, "DoorList1", 0);
    EXPECT_TRUE(Find(window, "Command2").isEnabled());
}

TEST_F(DoorForm1Test, ClonesADoorForEachEdgeOfAScreen) {
    // Block 32, 20 is column 0 of screen 2, 1, a left edge, and gives direction 04 with the cap at
    // 21, 16. The last two blocks are corners, where the top or bottom edge wins over the side.
    const std::pair<QPoint, const char*> cases[] = {{{32, 20}, "F8 91 00 04 21 16 02 01 00 80 00 00"},
                                                    {{47, 20}, "F8 91 00 05 2E 16 02 01 00 80 00 00"},
                                                    {{32, 16}, "F8 91 00 06 26 12 02 01 C0 01 00 00"},
                                                    {{47, 31}, "F8 91 00 07 26 1D 02 01 00 80 00 00"}};
    Doc().OpenRoom(sample::kFirstRoom);
    for (const auto& [block, bytes] : cases) {
        User().WillType(QString(60, 'n'));
        PrepareCloneDoor(Doc(), block);
        EXPECT_EQ(HexText(Encode(Doc().Kept().CloneDoorList.back().Record)), bytes);
    }
    // Names are cut to 50 characters.
    EXPECT_EQ(Doc().Kept().CloneDoorList[0].Name, QString(50, 'n'));

    // An empty name adds no clone door, and neither does block 1, 14, which touches no edge of its
    // screen; the list stays at four.
    User().WillType("");
    PrepareCloneDoor(Doc(), {0, 0});
    PrepareCloneDoor(Doc(), {1, 14});
    EXPECT_EQ(User().TakeTexts().last(),
              "To prepare a Clone Door, you must be clicking on the edge of a screen.");
    EXPECT_EQ(Doc().Kept().CloneDoorList.size(), 4);
}

TEST_F(DoorForm1Test, TransfersACloneDoorAsItIs) {
    Doc().Kept().CloneDoorList = {{"Top", {0xA408, 0, 6, 0x16, 0x02, 1, 0, 0x01C0, 0}}, {"Other", {0x9999}}};
    DoorForm1 window(Doc(), kNoDoorBlock);
    Show(window);
    EXPECT_EQ(TextOf(window, "DoorList1"), "Door $00");
    // The window starts with the last clone door in the list, so "Top" has to be chosen by name.
    EXPECT_EQ(TextOf(window, "CloneDoor1_0"), "9999");
    Choose(window, "DoorList1", 1);
    Choose(window, "CloneDoorList1", "Top");
    Click(window, "Command2");
    // Command2 fills the boxes and leaves the room's record as it was until Command3 is clicked.
    EXPECT_EQ(Open().RoomDoors[1].Record.DestinationRoom, 0x91F8);
    Click(window, "Command3");
    Click(window, "Command1");
    EXPECT_TRUE(Doc().Kept().CloneDoorList.empty());
    // The distance stays 01C0, although picking this direction by hand would have set 8000.
    EXPECT_EQ(ChangesOfSaveRoom(), At(door_, "08 A4 00 06 16 02 01 00 C0 01 00 00"));
}

}  // namespace
}  // namespace telvo
