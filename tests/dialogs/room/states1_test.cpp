/*
 * Checks the window that edits the test of a room's state: its code and the argument behind it.
 * The edits go into the open room and reach the image with Save Room. The fixture stores the level
 * data first, so the changes then hold nothing but the edited entry.
 */
#include "dialogs/room/states1.h"

#include "room_dialog_test.h"

namespace telvo {
namespace {

class States1Test : public RoomDialogTest {
protected:
    void OpenFirstState(RoomId room) {
        OpenSaved(room);
        Doc().OpenState(Open().States.front().Choice);
    }
};

TEST_F(States1Test, OffersOnlyCodesWhoseEntriesAreAsLong) {
    // The entry is changed in place, so a code with a longer or shorter entry would shift what
    // follows. Where only one code is left, choosing the last one changes nothing.
    const std::pair<RoomId, int> cases[] = {
        {sample::kSmallRoom, 1}, {sample::kRoomWithDoorState, 1}, {sample::kRoomWithMorphState, 5}};
    for (const auto& [room, count] : cases) {
        OpenFirstState(room);
        States1 window(Doc());
        Show(window);
        EXPECT_EQ(Find<QComboBox>(window, "TestCodeList1").count(), count);
        EXPECT_TRUE(Find(window, "Frame1_9").isVisible());
        Choose(window, "TestCodeList1", count - 1);
        Click(window, "Command1");
    }
    EXPECT_EQ(ChangesOfSaveRoom(), At(sample::kRoomWithMorphState + 11, "78"));
}

TEST_F(States1Test, TurnsAnEventIntoBossBitsNamedForTheArea) {
    Patch(sample::kRoomWithEventsState + 1, "02");
    // The argument follows the two bytes of the code. Event 20 is not in the list.
    Patch(sample::kRoomWithEventsState + 13, "20");
    OpenFirstState(sample::kRoomWithEventsState);
    States1 window(Doc());
    Show(window);
    EXPECT_EQ(TextOf(window, "EventCombo1"), "(20?)");
    Choose(window, "TestCodeList1", "E629 = Bosses");
    // Five boxes have no name in this area, hence five blanks before the sixth. The old argument
    // 20 stays as a bit pattern, and box 6 adds 02 to give 22.
    EXPECT_EQ(Texts(window, "Bit1", 8), "     Golden Torizo Crocomire Ridley");
    Click(window, "Bit1_6");
    Click(window, "Command1");

    EXPECT_EQ(TextOf(States1(Doc()), "TestCodeList1"), "E629 = Bosses");
    EXPECT_EQ(ChangesOfSaveRoom(), "079F1C: 29; 079F1E: 22");
}

TEST_F(States1Test, TakesTheEventFromItsListAndNotFromTheBossBits) {
    OpenFirstState(sample::kRoomWithBossesState);
    States1 window(Doc());
    Show(window);
    // This changes the boss bits, but after the switch to events the argument must come from the
    // event list.
    Click(window, "Bit1_0");
    Choose(window, "TestCodeList1", "E612 = Events");
    Choose(window, "EventCombo1", "Outran Speed Booster lavaquake");
    Click(window, "Command1");
    EXPECT_EQ(ChangesOfSaveRoom(), "079F6F: 12; 079F71: 15");
}

}  // namespace
}  // namespace telvo
