/*
 * Drives the pointer form through its named controls, then compares the bytes of the image file
 * and the room held by the document. The fixture opens the small room and keeps one window for the
 * whole test, so text typed for one save is still there at the next. Save types, queues the
 * answers, presses the save button and returns the last message. The first answer decides the
 * outcome: Cancel writes nothing, No writes only the pointer words, and Yes also copies the data
 * to the new places.
 */
#include "dialogs/room/pointer_form1.h"

#include <QWindow>

#include "room_dialog_test.h"

namespace telvo {
namespace {

using testing::HasSubstr;

// Each value is the number at the end of a control's name. Number 4 is passed over, so kScroll
// must be 5, which makes kDoorOut 11.
enum Box { kLevel, kFX1, kEnemies, kEnemySet, kScroll = 5, kRoomVar, kFX2, kPLM, kBG, kLayers, kDoorOut };
using Typed = std::vector<std::pair<Box, QString>>;

class PointerForm1Test : public RoomDialogTest {
protected:
    PointerForm1Test() { Show(window_); }

    static QString Name(Box box) { return "PointerText1_" + QString::number(box); }

    /// Gives the text of the last message.
    std::string Save(const Typed& typed, const std::vector<Answer>& answers) {
        for (const auto& [box, text] : typed) Type(window_, Name(box), text);
        // Questions come up while the click is handled, so their answers must be queued before it.
        // At least one message has to appear, or last() has nothing to return.
        for (const Answer answer : answers) User().WillAnswer(answer);
        Click(window_, "Command1");
        return User().TakeTexts().last().toStdString();
    }

    void EnterDoorToSecondFX1() {
        Doc().OpenRoom(sample::kFirstRoom);
        // DoorAt points into RoomDoors, so comparing addresses finds a block of this very door,
        // even if another door has equal contents.
        int block = 0;
        while (Open().DoorAt(block) != &Open().RoomDoors[sample::kDoorToSecondFX1]) ++block;
        Doc().EnterDoor(block);
        ASSERT_EQ(Open().FX1DoorOffset, 16);
    }

    PointerForm1 window_{Doc()};
};

TEST_F(PointerForm1Test, NoChangesOnlyThePointers) {
    const Typed typed = {{kFX1, "F111"},    {kEnemies, "F222"}, {kEnemySet, "F333"}, {kScroll, "7FFF"},
                         {kRoomVar, "555"}, {kFX2, "6666"},     {kPLM, ""},          {kBG, "8888"},
                         {kLayers, "9999"}, {kDoorOut, "92F9"}};
    // Cancel leaves the typed text in the boxes, so the second save needs no typing. Words are
    // stored low byte first: 92F9 becomes F9 92 in the header, the rest goes into the state
    // record, and the empty PLM box becomes 00 00.
    Save(typed, {Answer::Cancel});
    EXPECT_EQ(Changes(), "");
    Save({}, {Answer::No});
    EXPECT_EQ(Changes(),
              "0795B1: F9 92; 0795BB: 11 F1 22 F2 33 F3; 0795C3: FF 7F 55 05 66 66 00 00 88 88 99 99");
    EXPECT_EQ(TextOf(window_, Name(kRoomVar)), "0555");
}

TEST_F(PointerForm1Test, YesMovesARoomToFreeSpaceWithItsUnsavedEdits) {
    Doc().EditRoom([](Room& room) { room.EnemyPopulation[0].X = 0x1234; });
    const Room before = Open();
    const Bytes image_before = Image().File();
    // Starts with a value, so the check below fails both if RoomLoaded never comes and if it names
    // a screen.
    FirstScreen view = QPoint();
    QObject::connect(&Doc(), &Document::RoomLoaded, &window_, [&](FirstScreen screen) { view = screen; });
    // F000 can be typed repeatedly because the banks differ: FX1 goes to $83:F000 (0x1F000),
    // scroll data to $8F:F000 (0x7F000).
    Save({{kLevel, "CF8000"},
          {kFX1, "F000"},
          {kEnemies, "F000"},
          {kScroll, "F000"},
          {kPLM, "F100"},
          {kDoorOut, "F200"}},
         {Answer::Yes, Answer::Yes});

    EXPECT_FALSE(view) << "The view stays where it is.";
    EXPECT_EQ(SnesToPc(Open().CurrentState.LevelDataPointer), 0x278000);
    EXPECT_EQ(Open().DoorTableOffset, 0x7F200);
    EXPECT_TRUE(Open().Level == before.Level);
    EXPECT_TRUE(Open().CurrentFX1 == before.CurrentFX1);
    EXPECT_TRUE(Open().EnemyPopulation == before.EnemyPopulation);
    EXPECT_EQ(Open().EnemyKillCount, before.EnemyKillCount);
    EXPECT_TRUE(Open().ScrollValues == before.ScrollValues);
    EXPECT_TRUE(Open().PLMPopulation == before.PLMPopulation);
    EXPECT_TRUE(Open().RoomDoors == before.RoomDoors);

    const Bytes after = Image().File();
    // A byte may change only where there was a free FF or inside the room's own header and state
    // record, which is 26 bytes long.
    for (PcOffset offset = 0; offset < std::ssize(after); ++offset) {
        if (after[offset] == image_before[offset] || image_before[offset] == 0xFF) continue;
        ASSERT_TRUE(offset >= sample::kSmallRoom && offset < kSmallState + 26) << std::hex << offset;
    }
}

TEST_F(PointerForm1Test, RefusesPointersThatCannotBeRight) {
    // An empty box counts as 0. A case with two bad entries also settles which of them is
    // reported. For level data, C27000 has an offset below $8000, and E08000 would be file offset
    // 0x300000.
    const std::pair<Typed, const char*> cases[] = {
        {{{kDoorOut, "0"}, {kEnemies, "0"}}, "Making a room with no doors?!"},
        {{{kEnemies, ""}, {kEnemySet, "0"}}, "Must have an Enemy Population pointer."},
        {{{kEnemySet, "0"}, {kFX1, "1"}}, "Must have an Enemy Set pointer."},
        {{{kEnemySet, "7FFF"}, {kPLM, "1"}},
         "Your pointer for Enemy Set must be $0000, or between $8000-$FFFF."},
        {{{kDoorOut, "1"}}, "Your pointer for DoorOut must"},
        {{{kLevel, "C9000"}}, "Level Data"},
        {{{kLevel, "C27000"}}, "Level Data"},
        {{{kLevel, "E08000"}}, "Level Data"},
    };
    for (const auto& [typed, message] : cases) {
        window_.RefreshPointerForm();
        EXPECT_THAT(Save(typed, {}), HasSubstr(message));
    }
    EXPECT_EQ(Changes(), "");
}

TEST_F(PointerForm1Test, CopiesNothingPastTheEndOfABank) {
    // FFFE leaves two bytes in the bank. The small room's single scroll value would fit there, but
    // this room has four screens.
    Doc().OpenRoom(sample::kRoomWithLayer2);
    const Room before = Open();
    for (const Box box : {kFX1, kEnemies, kScroll, kPLM, kDoorOut}) {
        window_.RefreshPointerForm();
        // A new door pointer brings up a second question.
        const std::vector answers(box == kDoorOut ? 2 : 1, Answer::Yes);
        EXPECT_THAT(Save({{box, "FFFE"}}, answers), HasSubstr("past the end of its bank")) << box;
    }
    EXPECT_EQ(Changes(), "");
    EXPECT_TRUE(Open() == before);
}

TEST_F(PointerForm1Test, CopiesNothingToPointersThatMeanNone) {
    Save({{kFX1, "0"}, {kScroll, "1"}, {kPLM, "0"}}, {Answer::Yes});
    // Although the answer is Yes, only the three pointer words change.
    EXPECT_EQ(Changes(), "0795BB: 00 00; 0795C3: 01 00; 0795C9: 00 00");
}

TEST_F(PointerForm1Test, NewScrollDataStartsAsWhatTheOldPointerMeant) {
    Doc().OpenRoom(sample::kRoomWithoutScrollData);
    Save({{kScroll, "F000"}}, {Answer::Yes});
    Doc().OpenRoom(sample::kRoomWithAllGreenScrolls);
    Save({{kScroll, "F005"}}, {Answer::Yes});
    // Each room has four screens. The first gets four times 01 at F000, the second four times 02
    // at F005, and the free byte between them stays FF.
    EXPECT_EQ(BytesAt(0x7F000, 10), "01 01 01 01 FF 02 02 02 02 FF");
}

TEST_F(PointerForm1Test, AStateWithoutFX1HasNoneToCopy) {
    // Storing the level data first keeps it out of the changes expected below.
    OpenSaved(sample::kRoomWithoutFX1);
    Save({{kFX1, "F000"}}, {Answer::Yes});
    EXPECT_EQ(Changes(), "0793E9: F0");
    // Nothing was copied to F000, so this is read from free FF bytes.
    EXPECT_EQ(Open().CurrentFX1->DoorSelect, 0xFFFF);
}

TEST_F(PointerForm1Test, MovesADoorDependentFX1ListWhole) {
    EnterDoorToSecondFX1();
    const std::uint16_t list = Image().Word(Open().CurrentStateOffset + 6);
    EXPECT_EQ(TextOf(window_, Name(kFX1)), PadHex(list, 4));
    // The list is 48 bytes long. From FFF0 a single 16-byte record would just fit, so the refusal
    // shows that the whole list is measured.
    EXPECT_THAT(Save({{kFX1, "FFF0"}}, {}), HasSubstr("past $FFFF"));

    Bytes expected = Image().ReadArray<std::uint8_t>(SnesToPc(0x83, list), 48);
    // The entered door uses the record at offset 16, and its SurfaceDelay is byte 8. The unsaved
    // edit must arrive there, with the other records unchanged.
    expected[16 + 8] = 0x5A;
    Doc().EditRoom([](Room& room) { room.CurrentFX1->SurfaceDelay = 0x5A; });
    Save({{kFX1, "F000"}}, {Answer::Yes});
    EXPECT_EQ(BytesAt(0x1F000, 49), HexText(expected) + " FF");
}

TEST_F(PointerForm1Test, AnFX1PointerChangedByAPatchMovesNoList) {
    const QString own = BytesAt(kSmallState + 6, 2);
    const PcOffset list = SnesToPc(0x83, Open().CurrentState.FX1Pointer);
    const QString lists_before = BytesAt(list, 48);
    const Room other = Doc().LoadOtherRoom(Image(), sample::kRoomWithDoorFX1).Loaded;
    // Changes the file behind the open room. The form still holds the pointer that was loaded, and
    // saving puts that one back without touching the list.
    Patch(kSmallState + 6, Encode(other.CurrentState.FX1Pointer));
    Save({}, {Answer::Yes});
    EXPECT_EQ(BytesAt(kSmallState + 6, 2), own);
    EXPECT_EQ(BytesAt(list, 48), lists_before);
}

TEST_F(PointerForm1Test, DoesNotStoreACancelledSize) {
    Doc().EditRoom([](Room& room) { room.Header.Width = 3; });
    User().WillAnswer(Answer::Cancel);
    Doc().ConfirmHeaderChange();
    // The refused width of 3 is still in the room's header here, and a save of the pointers must
    // not carry it into the image.
    Save({}, {Answer::Yes});
    EXPECT_EQ(Changes(), "");
}

TEST_F(PointerForm1Test, DecliningToOverrunKeepsThePointersAndTheEdits) {
    CrowdLevelData();
    // The edited block makes the level data need storing, which brings up the overrun question.
    // Yes answers the copying, No the overrun.
    Doc().EditBlocks({}, [](LevelData& level) { level.BTSBytes[0] = 0x77; });
    const Room before = Open();
    Save({{kPLM, "F000"}}, {Answer::Yes, Answer::No});
    EXPECT_TRUE(Open() == before);
    EXPECT_EQ(TextOf(window_, Name(kPLM)), "F000");
}

TEST_F(PointerForm1Test, RepairsARoomWhoseLevelPointerIsWrong) {
    const QString right = TextOf(window_, Name(kLevel));
    // CF8000 is free space, so the records load but the level data does not.
    Patch(kSmallState, "00 80 CF");
    Doc().OpenRoom(sample::kSmallRoom);
    ASSERT_EQ(Open().Loaded, LoadStage::Records);
    EXPECT_THAT(Save({{kLevel, right}}, {Answer::Yes}), HasSubstr("did not load completely"));
    EXPECT_EQ(Changes(), "");
    // The corrected pointer is still in its box. Yes was refused because there is no complete data
    // to copy, but No stores the pointer alone and the room loads whole.
    Save({}, {Answer::No});
    EXPECT_TRUE(Open().IsWhole());

    // Overwrites the word that ends the list of states, so no state is found and saving is
    // disabled.
    Patch(sample::kSmallRoom + 11, "00 00");
    Doc().OpenRoom(sample::kSmallRoom);
    EXPECT_FALSE(Find(window_, "Command1").isEnabled());
}

TEST_F(PointerForm1Test, FollowsTheRoomAndForgetsWhatWasTyped) {
    Type(window_, Name(kDoorOut), "1");
    // The kill count is no pointer, so this edit must not refresh the form and lose the typed
    // text.
    Doc().EditRoom([](Room& room) { room.EnemyKillCount = 1; });
    EXPECT_EQ(TextOf(window_, Name(kDoorOut)), "1");
    Doc().EditRoom([](Room& room) { room.CurrentState.RoomVarPointer = 5; });
    EXPECT_EQ(TextOf(window_, Name(kRoomVar)), "0005");

    Type(window_, Name(kDoorOut), "1");
    Click(window_, "PLMBankLabel1");
    EXPECT_THAT(User().TakeTexts().at(0).toStdString(), HasSubstr("$16B6E and $204AC"));
    Click(window_, "Command2");
    EXPECT_EQ(TextOf(window_, Name(kDoorOut)), "95CF");
}

TEST_F(PointerForm1Test, CalculatesOffsetsWithAndWithoutTheCopierHeader) {
    Bytes file(512);
    Append(file, Image().File());
    WriteFile(ImagePath(), file);
    Type(window_, "PointerOffsetText1_0", "8F");
    Type(window_, "PointerOffsetText1_1", "91F8");
    // $8F:91F8 is 0x78000 + 0x11F8 = 0x791F8, and the 512 bytes of a copier header make it
    // 0x793F8.
    EXPECT_EQ(window_.windowTitle(), "0791F8  |  0793F8");

    Click(window_, "Command2");
    EXPECT_EQ(window_.windowTitle(), "Pointers to lead the way");
    EXPECT_EQ(TextOf(window_, "PointerOffsetText1_1"), "");
}

TEST_F(PointerForm1Test, StaysOnTopOfAllButModalWindows) {
    // Asks for the handle and its flags anew at each call. QWidget::setWindowFlags hides a window,
    // hence the check of visibility at the end.
    const auto is_on_top = [&] { return window_.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
    EXPECT_TRUE(is_on_top());
    QDialog modal;
    modal.setModal(true);
    Show(modal);
    EXPECT_FALSE(is_on_top());
    modal.reject();
    EXPECT_TRUE(is_on_top());
    EXPECT_TRUE(window_.isVisible());
}

}  // namespace
}  // namespace telvo
