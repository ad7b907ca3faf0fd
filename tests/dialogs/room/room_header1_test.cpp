/*
 * Checks how the header window turns its text boxes into header bytes, and how a new size changes
 * the level data. Pressing Command1 brings up a confirmation: Ok writes to the image at once,
 * while Cancel closes the window and leaves the values in the open room only. A growing room can
 * bring up a second question about overrunning its space. Tests that expect the window to close go
 * through Enter, the others build their own.
 */
#include "dialogs/room/room_header1.h"

#include "room_dialog_test.h"

namespace telvo {
namespace {

using testing::ElementsAre;

class RoomHeader1Test : public RoomDialogTest {
protected:
    void Enter(const std::vector<std::pair<QString, QString>>& texts, const std::vector<Answer>& answers) {
        // The window lives only for this call, so a second Enter shows what the document kept and
        // not what was typed before.
        RoomHeader1 window(Doc());
        Show(window);
        for (const auto& [box, text] : texts) Type(window, box, text);
        for (const Answer answer : answers) User().WillAnswer(answer);
        Click(window, "Command1");
        EXPECT_FALSE(window.isVisible());
    }
};

TEST_F(RoomHeader1Test, WritesEachValueIntoItsByte) {
    RoomHeader1 window(Doc());
    Show(window);
    Type(window, "RoomIndexText1", "a1");
    Choose(window, "RegionCombo1", "NORFAIR");
    Type(window, "XText1", "B2");
    Type(window, "YText1", "3");
    // A size of 0 or an empty box counts as 1, which this room already has, so 0795AC and 0795AD
    // are missing from the changes.
    Type(window, "WidthText1", "0");
    Type(window, "HeightText1", "");
    Type(window, "UpScrollerText1", "C4");
    Type(window, "DownScrollerText1", "D5");
    Type(window, "Unknown4Text1", "02");
    // Escape must not close the window, as the clicks that follow still need it.
    PressKey(window, Qt::Key_Escape);
    Click(window, "HelpCommand1_1");
    EXPECT_EQ(User().TakePrompts().at(0).Title, "Down scroller");

    User().WillAnswer(Answer::Ok);
    Click(window, "Command1");
    EXPECT_EQ(Changes(), "0795A8: A1 02 B2 03; 0795AE: C4 D5 02");
}

TEST_F(RoomHeader1Test, ResizesAndReopensWithTheBlocksInStorageOrder) {
    const LevelData before = Open().Level;
    // With no entries listed, no neighbor limits the space, so only the confirmation needs an
    // answer.
    WriteFile(Folder().File("level_entries.txt"), {});
    Enter({{"WidthText1", "5"}, {"HeightText1", "A"}}, {Answer::Ok});

    EXPECT_EQ(BytesAt(sample::kSmallRoom + 4, 2), "05 0A");
    EXPECT_EQ(Open().RoomWidthBlocks(), 80);
    // 5 by 10 screens is just the limit of 50. The old blocks stay at the front in their stored
    // order, not rearranged for the new width, and zeros follow.
    std::vector<BlockWord> expected = before.Layer1Tiles;
    expected.resize(50 * 256);
    EXPECT_TRUE(Open().Level.Layer1Tiles == expected);
    EXPECT_FALSE(Open().Level.HasLayer2());
}

TEST_F(RoomHeader1Test, ARoomWithLayer2GrowsBothLayersByWholeRows) {
    Doc().OpenRoom(sample::kRoomWithLayer2);
    const LevelData before = Open().Level;
    ASSERT_EQ(before.BlockCount(), 4 * 256);
    ASSERT_TRUE(before.HasLayer2());
    WriteFile(Folder().File("level_entries.txt"), {});
    Enter({{"HeightText1", "3"}}, {Answer::Ok});

    EXPECT_EQ(BytesAt(sample::kRoomWithLayer2 + 4, 2), "02 03");
    // Takes its argument by value, so `before` stays as it was. The width stays 2, so zeros at the
    // end are whole new rows, for 6 screens in all.
    const auto grown = [](auto blocks) {
        blocks.resize(6 * 256);
        return blocks;
    };
    EXPECT_TRUE(Open().Level.Layer1Tiles == grown(before.Layer1Tiles));
    EXPECT_TRUE(Open().Level.BTSBytes == grown(before.BTSBytes));
    EXPECT_TRUE(Open().Level.Layer2Tiles == grown(before.Layer2Tiles));
    // The size word, two bytes, one byte and two bytes for each block, and the 0 that ends a layer 2.
    EXPECT_EQ(ReadFile(ImagePath() + ".bin").size(), 2 + 5 * 6 * 256 + 1);
}

TEST_F(RoomHeader1Test, RefusesMoreThanFiftyScreens) {
    RoomHeader1 window(Doc());
    Show(window);
    // Hexadecimal F is 15, and 15 * 4 = 60.
    Type(window, "WidthText1", "F");
    Type(window, "HeightText1", "4");
    Click(window, "Command1");
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Room is 60 screens.\nRoom must be 50 screens or less."));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Open().Header.Width, 1);
}

TEST_F(RoomHeader1Test, CancelKeepsTheValuesOutOfTheImageUntilTheyAreConfirmed) {
    Enter({{"XText1", "01"}}, {Answer::Cancel});
    // The canceled value is in the room but Save Room leaves it out. Opening the window again and
    // confirming without typing writes it.
    EXPECT_EQ(ChangesOfSaveRoom(), "");
    Enter({}, {Answer::Ok});
    EXPECT_EQ(Changes(), "0795AA: 01");
}

TEST_F(RoomHeader1Test, DecliningToOverrunKeepsTheSizeAndTheEdits) {
    CrowdLevelData();
    // An unsaved edit that has to survive the refused resize.
    Doc().EditBlocks({}, [](LevelData& level) { level.BTSBytes[0] = 0x77; });
    Enter({{"WidthText1", "2"}}, {Answer::Ok, Answer::No});
    EXPECT_EQ(Changes(), "");
    EXPECT_EQ(TextOf(RoomHeader1(Doc()), "WidthText1"), "1");
    EXPECT_EQ(Open().Level.BlockCount(), 256);
    EXPECT_EQ(Open().Level.BTSBytes[0], 0x77);
}

TEST_F(RoomHeader1Test, KeepsWhatItsControlsWereNotMadeFor) {
    // Sets region 0C, X 20, Y 01 and a width of 12, which is 18 screens. Confirming without an
    // edit must neither change these bytes nor fit the three stored screens to them.
    Patch(sample::kRoomWithLongLevelData + 1, "0C 20 01 12");
    Doc().OpenRoom(sample::kRoomWithLongLevelData);
    Enter({}, {Answer::Ok});
    EXPECT_EQ(Changes(), "");
    EXPECT_EQ(Open().Level.BlockCount(), 3 * 256);
}

}  // namespace
}  // namespace telvo
