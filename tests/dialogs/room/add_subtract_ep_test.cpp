/*
 * Sets the numbers of enemies and PLMs through the window's two sliders and checks what reaches
 * the room and, after a save, the image. Each call of SetCounts builds a new window from the open
 * room, so calls in one test build on each other. Patched pointers and lists count only once the
 * room is opened again.
 */
#include "dialogs/room/add_subtract_ep.h"

#include "room_dialog_test.h"

namespace telvo {
namespace {

class AddSubtractEPTest : public RoomDialogTest {
protected:
    /// Both lists lie in free space, where they can grow.
    void OpenWithLists(const char* enemies, const char* plms) {
        Patch(kSmallState + 8, "00 F0");
        Patch(kSmallState + 20, "00 F0");
        Patch(sample::kFreeSpaceInBankA1, enemies);
        Patch(sample::kFreeSpaceInBank8F, plms);
        Doc().OpenRoom(sample::kSmallRoom);
    }

    /// False when the window stays open.
    bool SetCounts(int enemies, int plms, Answer answer = Answer::Yes) {
        AddSubtractEP window(Doc());
        Show(window);
        Slide(window, "HScroll1_0", enemies);
        Slide(window, "HScroll1_1", plms);
        EXPECT_EQ(TextOf(window, "Label1_0"), "# of Enemies in room (" + PadHex(enemies, 2) + ")");
        // The answer has to be queued before the click, which may ask for it.
        User().WillAnswer(answer);
        Click(window, "Command1");
        return !window.isVisible();
    }
};

TEST_F(AddSubtractEPTest, ASingleEntryInAnEmptyListIsReal) {
    OpenWithLists("FF FF 07", "00 00");
    EXPECT_TRUE(SetCounts(0, 1));
    // One PLM takes 6 bytes and the list ends with 00 00. Offset 07F001 is absent because it held
    // 00 already.
    EXPECT_EQ(ChangesOfSaveRoom(), "07F000: 01; 07F002: 01 01 00 00 00 00");
    EXPECT_TRUE(SetCounts(1, 1));
    // An enemy takes 16 bytes, so the end mark FF FF moves to 10F010, where free space already
    // reads FF, and the 07 behind it moves from 10F002 to 10F012.
    EXPECT_EQ(ChangesOfSaveRoom(), "10F000: 01 00 10 00 10 00 00 00 00 20 00 00 00 00 00 00; 10F012: 07");
}

TEST_F(AddSubtractEPTest, PLMsMayGoDownToZeroButEnemiesMayNot) {
    const Room before = Open();
    EXPECT_FALSE(SetCounts(1, 1, Answer::No));
    EXPECT_FALSE(SetCounts(0, 1));
    EXPECT_EQ(User().TakePrompts().back().Title, "Oops.");
    EXPECT_TRUE(Open() == before);

    EXPECT_TRUE(SetCounts(2, 0));
    EXPECT_EQ(User().TakePrompts().back().Title, "Zero PLM's.");
    EXPECT_EQ(ChangesOfSaveRoom(), At(SnesToPc(0x8F, before.CurrentState.PLMPointer), "00 00"));
}

TEST_F(AddSubtractEPTest, AddsNothingThatSaveRoomCouldNotStore) {
    // A pointer of 0000 lies below the ROM half of the bank, so a list there has no place to be
    // saved.
    Patch(kSmallState + 20, "00 00");
    Doc().OpenRoom(sample::kSmallRoom);
    const Room before = Open();
    const int enemies = int(before.EnemyPopulation.size());
    EXPECT_FALSE(SetCounts(enemies, 2));
    EXPECT_EQ(User().TakePrompts().back().Title, "Oops.");
    EXPECT_TRUE(Open() == before);
    EXPECT_TRUE(SetCounts(enemies + 1, 0));

    Patch(kSmallState + 8, "00 00");
    Doc().OpenRoom(sample::kSmallRoom);
    EXPECT_FALSE(SetCounts(1, 0));
    EXPECT_TRUE(Open().EnemyPopulation.empty());
}

TEST_F(AddSubtractEPTest, LeavesALongListAloneAndEndsOneThatHadNoEnd) {
    OpenWithLists("FF FF 00", "FF");
    Doc().EditRoom([](Room& room) { room.EnemyPopulation.resize(60); });
    EXPECT_TRUE(SetCounts(50, 1));
    EXPECT_EQ(Open().EnemyPopulation.size(), 60);
    Doc().SaveRoom();
    // Free space reads as one PLM made of FF bytes; saving adds the missing end 00 00 after its 6
    // bytes.
    EXPECT_EQ(BytesAt(sample::kFreeSpaceInBank8F, 9), "FF FF FF FF FF FF 00 00 FF");
}

}  // namespace
}  // namespace telvo
