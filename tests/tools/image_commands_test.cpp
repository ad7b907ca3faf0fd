/*
 * Runs the commands that add or remove a header, add a bank and insert a file, and compares the
 * whole resulting file with an expected one built in the test. Answers and file choices are queued
 * before the command that asks for them. OpenFileOfLength restarts the editor so that it takes its
 * header size from the new file, whereas CutFileTo changes the file while the document still holds
 * what it learned earlier.
 */
#include "tools/image_commands.h"

#include <algorithm>

#include <QFile>

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::ElementsAre;

class ImageCommandsTest : public EditorTest {
protected:
    void AnswerYes(int times) {
        for (int i = 0; i < times; ++i) User().WillAnswer(Answer::Yes);
    }

    Bytes File() const { return ReadFile(ImagePath()); }

    /// Opens a file of that length in which neighbouring bytes differ.
    Bytes OpenFileOfLength(int length) {
        // The file has to be in place before Restart, which is what makes the document look at it
        // afresh.
        const Bytes file = CutFileTo(length);
        Restart();
        return file;
    }

    /// What another program may do to the open image: leave it at any length.
    Bytes CutFileTo(int length) {
        Bytes file(length);
        // The pattern repeats every 251 bytes, which divides neither 512 nor 0x8000, so data
        // shifted by a header or a bank does not match itself: byte 0 is 0, but byte 512 is 512 -
        // 2 * 251 = 10.
        for (int i = 0; i < length; ++i) file[i] = i % 251;
        WriteScratchFile(ImagePath(), file);
        return file;
    }
};

TEST_F(ImageCommandsTest, AddedHeaderRepeatsTheFirstBytesAndCanBeRemovedAgain) {
    const Bytes before = OpenFileOfLength(0x8000);
    Bytes with_header(before.begin(), before.begin() + 512);
    Append(with_header, before);

    AnswerYes(1);
    AddHeader(Doc());
    EXPECT_EQ(Differences(with_header, File()), "");
    EXPECT_EQ(Doc().Rom().HeaderSize(), 512);

    AnswerYes(1);
    RemoveHeader(Doc());
    EXPECT_EQ(Differences(before, File()), "");
    EXPECT_EQ(Doc().Rom().HeaderSize(), 0);
    EXPECT_THAT(
        User().TakeTexts(),
        ElementsAre("Don't mess with what you don't understand.\nAre you sure you want to add a header?",
                    "Done!",
                    "Don't mess with what you don't understand.\nAre you sure you want to remove the header?",
                    "Done!"));
}

TEST_F(ImageCommandsTest, ChangesAgainstTheEvidenceNeedEveryYes) {
    // A length 512 bytes over a multiple of 0x8000 is the sign of a header. Adding one to 0x8200
    // therefore takes a second yes, and removing one from 0x8000 takes three, although removing it
    // from 0x8200 takes just one.
    const struct {
        void (*Command)(Document&);
        int Length, Questions, NewLength, NewHeaderSize;
    } cases[] = {
        {AddHeader, 0x8200, 2, 0x8400, 512},  {AddHeader, 512, 2, 1024, 512},
        {RemoveHeader, 0x8000, 3, 0x7E00, 0}, {RemoveHeader, 0x8200, 1, 0x8000, 0},
        {ExpandRom, 0x8000, 1, 0x10000, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.NewLength);
        const Bytes before = OpenFileOfLength(test.Length);
        // Each round gives some yeses and then a no. With three questions the rounds are no,
        // yes-no and yes-yes-no, and after each the file must be unchanged and one more text shown
        // than there were yeses.
        for (int yeses = 0; yeses < test.Questions; ++yeses) {
            AnswerYes(yeses);
            User().WillAnswer(Answer::No);
            test.Command(Doc());
            EXPECT_EQ(User().TakeTexts().size(), yeses + 1);
            EXPECT_EQ(Differences(before, File()), "");
        }
        AnswerYes(test.Questions);
        test.Command(Doc());
        // Empties the record of texts, since the next row counts its own from zero.
        User().TakeTexts();
        EXPECT_EQ(std::ssize(File()), test.NewLength);
        EXPECT_EQ(Doc().Rom().HeaderSize(), test.NewHeaderSize);
    }
}

TEST_F(ImageCommandsTest, RoomLoadedBeforeAHeaderChangeSavesAsIfThereWereNone) {
    const auto edit_and_save = [](Document& document, int x) {
        document.EditRoom([&](Room& room) {
            room.EnemyPopulation.at(0).X = x;
            room.RoomDoors.at(0).Record.ScreenX = x;
        });
        EXPECT_TRUE(document.SaveRoom());
    };
    // The yardstick: a second workbench gets the same room edits but no header change. A room that
    // kept its old file offsets would save 512 bytes off in the first image and make the two
    // differ.
    Workbench undisturbed;
    undisturbed.Doc().OpenRoom(sample::kSmallRoom);
    Doc().OpenRoom(sample::kSmallRoom);

    // The rounds write 0x22 and then 0x23, so the second save has something new to store and
    // cannot pass on the result of the first.
    int x = 0x21;
    for (const auto change_header : {AddHeader, RemoveHeader}) {
        AnswerYes(1);
        change_header(Doc());
        edit_and_save(Doc(), ++x);
        edit_and_save(undisturbed.Doc(), x);
        // Guards the comparison below, which would also succeed if neither save had written
        // anything.
        EXPECT_NE(undisturbed.Changes(), "");
        EXPECT_EQ(Differences(undisturbed.Image().From(0), Image().From(0)), "");
    }
}

TEST_F(ImageCommandsTest, HeaderStaysWhenNothingWouldBeLeftOrTheFileIsReadOnly) {
    for (const int length : {512, 0x8200}) {
        const Bytes before = OpenFileOfLength(length);
        // The two lengths fail for different reasons: 512 bytes are all header, so removal would
        // leave an empty file, while 0x8200 could be shortened but is made read-only here.
        if (length > 512) QFile::setPermissions(ImagePath(), QFile::ReadOwner);
        AnswerYes(1);
        EXPECT_THROW(RemoveHeader(Doc()), FileError);
        EXPECT_EQ(Differences(before, File()), "");
        EXPECT_EQ(Doc().Rom().HeaderSize(), 512);
        EXPECT_EQ(User().TakeTexts().size(), 1);
    }
}

TEST_F(ImageCommandsTest, ExpandsUpToBankFF) {
    // Banks of 0x8000 bytes are numbered from $80, without counting a header. 0x300000 bytes are
    // 0x60 banks, so the next is $80 + $60 = $E0. 0x3F8200 less its header is 0x7F banks, which
    // gives $FF, and 0x400000 is already full.
    const struct {
        int Length, Added;
        const char* Message;
    } cases[] = {
        {0x200, 0x8000, "The bank you have created is $80."},
        {0x300000, 0x8000, "The bank you have created is $E0."},
        {0x3F8200, 0x8000, "The bank you have created is $FF."},
        {0x400000, 0, "This ROM already is at Bank $FF.  No more can be added."},
    };
    for (const auto& test : cases) {
        Bytes expected = OpenFileOfLength(test.Length);
        // A new bank is filled with FF. In the last row Added is 0, so the expected file is the
        // one that was opened.
        Append(expected, Bytes(test.Added, 0xFF));
        AnswerYes(1);
        ExpandRom(Doc());
        EXPECT_EQ(Differences(expected, File()), "");
        EXPECT_THAT(User().TakeTexts(), ElementsAre("Add a bank to the end of this ROM?", test.Message));
    }
}

TEST_F(ImageCommandsTest, ExpandingRefusesAFileThatEndsWithinItsHeader) {
    for (const int length : {300, 511}) {
        // The document learns of a 512-byte header from this length, and the cut then leaves a
        // file shorter than that header. The question still comes first, but the command must
        // throw before it writes.
        OpenFileOfLength(0x8200);
        const Bytes before = CutFileTo(length);
        AnswerYes(1);
        try {
            ExpandRom(Doc());
            ADD_FAILURE() << length;
        } catch (const RomError& error) {
            EXPECT_EQ(error.Message(),
                      QDir::toNativeSeparators(ImagePath()) +
                          "\n\nThe file is too short: it ends within the header of 512 bytes "
                          "that it is taken to have, so it holds no bank to add to.");
        }
        EXPECT_EQ(File(), before);
        EXPECT_EQ(User().TakeTexts(), QStringList("Add a bank to the end of this ROM?"));
    }
}

TEST_F(ImageCommandsTest, InsertsAFileOfAnyLengthBehindTheHeader) {
    WriteScratchFile(Path("code.bin"), HexBytes("AA BB CC"));
    // The second is cut short after it was opened, behind a header.
    for (const int length : {0x118200, 0x1176A1}) {
        OpenFileOfLength(0x118200);
        Bytes expected = CutFileTo(length);
        // The bytes go to 0x1174A0 behind the header, which is 0x1176A0 in the file. At length
        // 0x1176A1 just one byte of that spot exists, so the file grows by two to hold all three.
        expected.resize(std::max(length, 0x1176A3));
        std::ranges::copy(HexBytes("AA BB CC"), expected.begin() + 0x1176A0);
        User().WillChoose(Path("code.bin"));
        InsertBinFile(Doc());
        EXPECT_EQ(Differences(expected, File()), "");
    }

    // This file ends far before the spot, and the insertion is refused rather than the gap filled.
    const Bytes cut_off = OpenFileOfLength(0x8000);
    User().WillChoose(Path("code.bin"));
    EXPECT_THROW(InsertBinFile(Doc()), RomError);
    User().WillChoose({});
    InsertBinFile(Doc());
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Cancelled"));
    EXPECT_EQ(Differences(cut_off, File()), "");
}

}  // namespace
}  // namespace telvo
