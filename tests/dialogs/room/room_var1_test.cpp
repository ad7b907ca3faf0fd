/*
 * Checks the window for the 12-byte record that a state's RoomVar word points to in bank $80,
 * where F100 is file offset 0x7100. Typing a word shows the record at that place. Command1 writes
 * the word and the record straight into the image, without Save Room, and Command2 drops both.
 */
#include "dialogs/room/room_var1.h"

#include "room_dialog_test.h"

namespace telvo {
namespace {

using RoomVar1Test = RoomDialogTest;

TEST_F(RoomVar1Test, WritesTheWordAndEachValueAtOnce) {
    Patch(0x7100, Bytes(12));
    // This edit is unrelated to the window. It has to stay out of the window's own write and turn
    // up only in Save Room at the end.
    Doc().EditRoom([](Room& room) { room.CurrentState.MusicTrack = 0x48; });
    bool graphics_reloaded = false;
    RoomVar1 window(Doc());
    QObject::connect(&Doc(), &Document::GraphicsChanged, &window, [&] { graphics_reloaded = true; });
    Show(window);
    Type(window, "RoomVarPointerText1", "F100");
    Choose(window, "CRECombo1", "7");
    Click(window, "MultiVar1Check1_2");
    Choose(window, "ScreenBrightnessCombo1", "Darker Red");
    // Turns to the page that holds the next controls, as do the later moves of this slider.
    Slide(window, "HScroll1", 1);
    Type(window, "MultiVar2Text1", "1234");
    Slide(window, "HScroll1", 2);
    Type(window, "GetItemText1", "56");
    Click(window, "ItemVarCheck1_0");
    Click(window, "ItemVarCheck1_2");
    Slide(window, "HScroll1", 3);
    Choose(window, "TextVarCombo1", "7F");
    Choose(window, "TextVarCombo2", "Subtract");
    Choose(window, "TextVarCombo4", "Leave as is");
    Type(window, "TextVarText1", "78");
    Slide(window, "HScroll1", 4);
    Type(window, "CodeBankVarText1", "9A");
    Click(window, "CodeBankVarCheck1_1");
    Type(window, "CodePointerText1", "BCDE");
    Click(window, "Command1");

    // CRE number 7 and the check box with bit 40 share the first byte, 47. Words have their low
    // byte first: 1234 becomes 34 12. The pointer shows only F1, because its low byte was already
    // 00.
    EXPECT_EQ(Changes(), "007100: 47 0D 34 12 56 82 93 78 9A 02 DE BC; 0795C6: F1");
    EXPECT_EQ(Open().CRENumber(), 7);
    EXPECT_TRUE(graphics_reloaded);
    EXPECT_EQ(ChangesOfSaveRoom(), At(kSmallState + 4, "48"));
}

TEST_F(RoomVar1Test, DropsUnusedBitsButKeepsAnUnlistedBrightness) {
    // Brightness F3 loses its upper four bits and becomes 3, which the list does not name. It is
    // shown as a digit and must survive the save.
    Patch(0x7000, "FF F3 FF FF FF FF FF FF FF FF FF FF");
    Doc().OpenRoom(sample::kRoomWithRoomVar);
    RoomVar1 window(Doc());
    Show(window);
    EXPECT_EQ(TextOf(window, "ScreenBrightnessCombo1"), "3");
    Click(window, "Command1");
    EXPECT_EQ(BytesAt(0x7000, 12), "FF 03 FF FF FF 83 98 FF FF 07 FF FF");
}

TEST_F(RoomVar1Test, AWordThatIsNoPointerHasNoRecord) {
    RoomVar1 window(Doc());
    Show(window);
    const std::pair<const char*, QColor> cases[] = {
        {"8000", Qt::white}, {"10", {255, 255, 100}}, {"F", {100, 255, 100}}};
    for (const auto& [word, color] : cases) {
        Type(window, "RoomVarPointerText1", word);
        EXPECT_EQ(Find(window, "RoomVarPointerText1").palette().base().color(), color) << word;
        EXPECT_EQ(Find(window, "RoomVarFrame1_0").isVisible(), color == Qt::white) << word;
    }
    // The loop ends with F typed, so 000F is saved, and no record is written along with it.
    Click(window, "Command1");
    EXPECT_EQ(Changes(), "0795C5: 0F");
}

TEST_F(RoomVar1Test, CancelLeavesTheStatesOwnRecordInForce) {
    EXPECT_TRUE(Doc().Features().HasRoomVar);
    Doc().OpenRoom(sample::kRoomWithRoomVar);
    const Room before = Open();
    RoomVar1 window(Doc());
    Show(window);
    EXPECT_EQ(TextOf(window, "ScreenBrightnessCombo1"), "Dark Green");
    Type(window, "RoomVarPointerText1", "F100");
    // The free bytes at F100 are FF, so the low four bits show CRE number F. Cancel must bring
    // back the record at the state's own pointer.
    EXPECT_EQ(TextOf(window, "CRECombo1"), "F");
    Click(window, "Command2");
    EXPECT_TRUE(Open() == before);
    EXPECT_EQ(Changes(), "");
}

}  // namespace
}  // namespace telvo
