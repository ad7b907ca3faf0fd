/*
 * Drives the pose dialog through its widgets and checks the bytes that reach the image. The
 * fixture lays down a record, a pointer and a transition list before the dialog is opened, so what
 * it loads is known to the byte. A test then changes widgets, presses a save button and reads back
 * the differences. Command1 saves the record, Command2 the pointer and the list.
 */
#include "dialogs/samus/poses1.h"

#include "base/error.h"
#include "base/files.h"
#include "support/driver.h"
#include "support/workbench.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

// Pose $35, and a list of our own for it in the bank's free space.
constexpr int kPose = 0x35;
constexpr PcOffset kRecord = 0x8B7D1;
// The word here is the list's address within its bank, low byte first. F000 lies 0x7000 above the
// bank's first address, 8000, which is 0x88000 in the image, so it leads to 0x8F000.
constexpr PcOffset kPointer = 0x89F4C;
constexpr PcOffset kList = 0x8F000;

class Poses1Test : public EditorTest {
protected:
    Poses1Test() {
        Patch(kRecord, "08 0F FF 02 06 AB 10 CD");
        Patch(kPointer, "00 F0");
        // An entry is three words: keys newly pressed, keys held, new pose. FFFF in place of an
        // entry ends the list. The second entry reads 0040, 0210, 1234.
        Patch(kList, "00 04 00 00 35 00  40 00 10 02 34 12  FF FF");
    }

    void Open() {
        Show(form_.emplace(Doc()));
        Choose(Form(), "PosesList1", kPose);
    }
    QWidget& Form() { return *form_; }
    int EntryCount() { return Find<QComboBox>(Form(), "TransitionsFound1").count(); }

    std::vector<int> TickedKeys() {
        std::vector<int> ticked;
        // Boxes 0 to 11 show the pressed word and 12 to 23 the held word, from bit 15 downwards: a
        // pressed 0400 ticks box 5, a held 0210 ticks 18 and 23.
        for (int i = 0; i < 24; ++i) {
            if (IsChecked(Form(), ElementName("SamusControls1", i))) ticked.push_back(i);
        }
        return ticked;
    }

    QString Press(const QString& button) {
        Click(Form(), button);
        return Changes();
    }

private:
    std::optional<Poses1> form_;
};

TEST_F(Poses1Test, SavesTheRecordOfTheChosenPose) {
    Open();
    EXPECT_EQ(TextOf(Form(), "MovementList1"), "0F = Standing/crouching, and crouching/morphball");
    EXPECT_EQ(TextOf(Form(), "PosePropertyText1_7"), "CD");
    EXPECT_EQ(Press("Command1"), "");

    Choose(Form(), "MovementList1", "14 = Wall jump");
    // Hex digits count up to the first other character, and two at most: "4x" gives 04, an empty
    // box 00, "1ef" 1E.
    Type(Form(), "PosePropertyText1_0", "4x");
    Type(Form(), "PosePropertyText1_2", "");
    Type(Form(), "PosePropertyText1_6", "1ef");
    EXPECT_EQ(Press("Command1"), "08B7D1: 04 14 00; 08B7D7: 1E");
}

TEST_F(Poses1Test, ShowsAnEntryAndSavesItFromTheKeyBoxes) {
    Open();
    EXPECT_EQ(EntryCount(), 2);
    EXPECT_THAT(TickedKeys(), testing::ElementsAre(5));
    EXPECT_EQ(TextOf(Form(), "NewPoseList1"), "35: Crouch transition, facing right");
    EXPECT_EQ(Press("Command2"), "");

    // Box 5 was ticked, so this click clears 0400. Boxes 0 and 8 set 8000 and 0080, and box 23
    // sets 0010 in the held word.
    for (const int box : {5, 0, 8, 23}) Click(Form(), ElementName("SamusControls1", box));
    EXPECT_EQ(TextOf(Form(), "PoseTransitionText1_0"), "8080");
    EXPECT_EQ(TextOf(Form(), "Label1_0"), "New Keys Pressed: 8080");
    EXPECT_EQ(TextOf(Form(), "Label1_1"), "Current Keys Held: 0010");
    Choose(Form(), "NewPoseList1", 0xFC);
    EXPECT_EQ(Press("Command2"), "08F000: 80 80 10; 08F004: FC");
}

TEST_F(Poses1Test, ATypedWordCountsOnceItIsClicked) {
    Open();
    Choose(Form(), "TransitionsFound1", "1");
    EXPECT_THAT(TickedKeys(), testing::ElementsAre(9, 18, 23));
    Type(Form(), "PoseTransitionText1_1", "8400");
    EXPECT_EQ(Press("Command2"), "");

    Click(Form(), "PoseTransitionText1_1");
    EXPECT_THAT(TickedKeys(), testing::ElementsAre(9, 12, 17));
    EXPECT_EQ(Press("Command2"), "08F008: 00 84");
}

TEST_F(Poses1Test, ValuesWithoutANameAreShownAsDigitsAndKept) {
    Patch(kRecord, Bytes(8, 0xFF));
    Patch(kList + 6, "4F 00 1A 02");  // Bits that no key has, in both words.
    Open();
    Choose(Form(), "TransitionsFound1", "1");
    EXPECT_EQ(TextOf(Form(), "MovementList1"), "FF");
    EXPECT_EQ(TextOf(Form(), "NewPoseList1"), "1234");
    EXPECT_EQ(TextOf(Form(), "PoseTransitionText1_0"), "004F");
    EXPECT_EQ(Press("Command1") + Press("Command2"), "");

    // 8000 is added to 004F, so just the high byte of the word differs.
    Click(Form(), ElementName("SamusControls1", 0));
    EXPECT_EQ(TextOf(Form(), "Label1_0"), "New Keys Pressed: 804F");
    EXPECT_EQ(Press("Command2"), "08F007: 80");
}

TEST_F(Poses1Test, AnEmptyListKeepsItsEndMarker) {
    Open();
    // Two entries of six bytes come first, so F00C is the address of the end marker itself.
    Type(Form(), "TransitionPointerText1", "f00c");
    EXPECT_EQ(EntryCount(), 0);
    EXPECT_EQ(Press("Command2"), "089F4C: 0C");
}

TEST_F(Poses1Test, AListWithoutAnEndShows43Entries) {
    Patch(kList, Bytes(50 * 6, 0));
    Open();
    EXPECT_EQ(EntryCount(), 43);
}

TEST_F(Poses1Test, RefusesAPointerThatLeadsOutOfTheBank) {
    Open();
    for (const char* pointer : {"", "F", "F00", "7FFF", "F0x0"}) {
        Type(Form(), "TransitionPointerText1", pointer);
        EXPECT_EQ(Press("Command2"), "") << pointer;
        EXPECT_THAT(User().TakeTexts(), testing::SizeIs(1)) << pointer;
    }
}

TEST_F(Poses1Test, APoseThatCannotBeReadIsNotChosen) {
    Open();
    // The file now ends where the bank begins, which puts the record, the pointer and the list out
    // of reach.
    WriteFile(ImagePath(), Bytes(0x88000, 0xFF));
    Choose(Form(), "PosesList1", 1);
    EXPECT_THAT(User().TakeTexts(), testing::SizeIs(1));
    EXPECT_EQ(TextOf(Form(), "PosesList1"), "35: Crouch transition, facing right");
    // With no earlier pose to fall back on, the constructor throws instead of showing a message.
    EXPECT_THROW(Poses1{Doc()}, RomError);
}

}  // namespace
}  // namespace telvo
