/*
 * Checks the window that stores changed scroll values as data for a scroll PLM. The fixture
 * selects bank $DE, opens a room of four screens and turns screens 1 and 3 red. The data is a pair
 * of screen and value for each change, then 80 as the end. Once it is written, or on request when
 * canceling, the room's scroll values go back to those loaded.
 */
#include "dialogs/room/save_scroll_plm1.h"

#include "game/scroll_plm.h"
#include "room_dialog_test.h"

namespace telvo {
namespace {

using testing::HasSubstr;

class SaveScrollPLM1Test : public RoomDialogTest {
protected:
    static constexpr PcOffset kBank = 0x2F0000;  // $DE:8000, all free

    SaveScrollPLM1Test() {
        Patch(0x20B60, "DE");
        // The bank byte has just changed in the image, so the editor is started anew before the
        // room is opened.
        Restart();
        Doc().OpenRoom(sample::kRoomWithLayer2);
        Doc().EditRoom([](Room& room) { room.ScrollValues[1] = room.ScrollValues[3] = ScrollValue::Red; });
    }

    bool IsReset() { return Open().ScrollValues == Open().LoadedScrollValues; }
};

TEST_F(SaveScrollPLM1Test, WritesTheChangesAtOnceWhereTheQuestionSays) {
    SaveScrollPLM1 window(Doc());
    Show(window);
    Type(window, "ManualEntryText1", "100");
    User().WillAnswer(Answer::No);
    Click(window, "Command2");
    EXPECT_THAT(User().TakeTexts().at(0).toStdString(), HasSubstr("data at $2F0100.\n"));
    // An offset below $8000 is moved into the upper half of the bank.
    EXPECT_EQ(TextOf(window, "ManualEntryText1"), "8100");
    EXPECT_EQ(Changes(), "");

    Type(window, "ManualEntryText1", "FFFC");
    Click(window, "Command2");
    EXPECT_THAT(User().TakeTexts().at(0).toStdString(), HasSubstr("past the end of its bank"));

    // Two pairs and the end mark take 5 bytes, so FFFB is the last offset that fits and FFFC is
    // one too far.
    Type(window, "ManualEntryText1", "FFFB");
    User().WillAnswer(Answer::Yes);
    User().WillAnswer(Answer::Yes);
    Click(window, "Command2");
    EXPECT_EQ(Changes(), "2F7FFB: 01 00 03 00 80");
    EXPECT_TRUE(IsReset());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SaveScrollPLM1Test, CancelOffersTheResetAndWritesNothing) {
    // No has to come first: Yes resets the values, and nothing would be left to tell the answers
    // apart.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SaveScrollPLM1 window(Doc());
        Show(window);
        User().WillAnswer(answer);
        Click(window, "Command3");
        EXPECT_EQ(IsReset(), answer == Answer::Yes);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(Changes(), "");
}

TEST_F(SaveScrollPLM1Test, FindsBlankSpaceWithAMargin) {
    SaveScrollPLM1 window(Doc());
    Show(window);
    Click(window, "Command1");
    EXPECT_EQ(TextOf(window, "ManualEntryText1"), "8003");

    // Leaves 7 free bytes, from FFF9 on. Five fit at FFFB, right up to the end, but seven would
    // leave no margin.
    Patch(kBank, Bytes(0x8000 - 7));
    EXPECT_EQ(FindBlankSpace(Image(), 0xDE, 5), 0xFFFB);
    EXPECT_EQ(FindBlankSpace(Image(), 0xDE, 7), std::nullopt);
    Patch(kBank, Bytes(0x8000 - 6));
    EXPECT_EQ(FindBlankSpace(Image(), 0xDE, 3), std::nullopt);
    Click(window, "Command1");
    EXPECT_EQ(User().TakePrompts().at(0).Title, "Oh well.");

    // The file now ends where the bank would begin. The failed search must leave the offset in the
    // box alone.
    CutImageAt(kBank);
    Click(window, "Command1");
    EXPECT_THAT(User().TakeTexts().at(0).toStdString(), HasSubstr("too short"));
    EXPECT_EQ(TextOf(window, "ManualEntryText1"), "8003");
}

}  // namespace
}  // namespace telvo
