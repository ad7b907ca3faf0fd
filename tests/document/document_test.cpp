/*
 * Exercises a document against a sample image and checks what opening, editing, saving and
 * entering a door leave behind: bytes in the image, side files and prompts to the user. A test
 * usually opens a room, patches the image or edits the room in memory, acts again and compares.
 * Patched bytes take effect at the next load and do not show up in Changes(), so an empty result
 * there means that the document wrote nothing. Taking prompts or texts also clears them, so each
 * take covers what came since the last one.
 */
#include "document/document.h"

#include "base/error.h"
#include "base/files.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::ElementsAre;

class DocumentTest : public EditorTest {
protected:
    // The reference follows the document: once a door has been entered, it shows the room behind
    // that door. A test that compares with an earlier state has to copy the room or its level
    // first.
    const Room& Open(RoomId room) {
        Doc().OpenRoom(room);
        return Doc().CurrentRoom();
    }

    PcOffset LevelOffset() { return SnesToPc(Doc().CurrentRoom().CurrentState.LevelDataPointer); }

    /// Makes the room's level data too large for its space.
    void Scramble() {
        Doc().EditRoom([](Room& room) {
            std::uint32_t seed = 1;
            // Pseudo-random words leave the compressor little to shorten, and the fixed seed gives
            // the same ones in every run. The 32-bit product wraps around; the first word is
            // 0x41C67EA6 >> 16 = 0x41C6.
            for (BlockWord& word : room.Level.Layer1Tiles)
                word.bits = (seed = seed * 1103515245 + 12345) >> 16;
        });
    }
};

TEST_F(DocumentTest, ALoadLeavesTheWorkFileAndTheGraphicsSideFiles) {
    Open(sample::kSmallRoom);

    EXPECT_EQ(ReadFile(ImagePath() + ".bin"), Image().Decompress(LevelOffset()).Data);
    EXPECT_EQ(ReadFile(Folder().File("temp/ttable.bin")).size(), 8192u);
    EXPECT_EQ(ReadFile(Folder().File("temp/var.bin")),
              Image().Decompress(Doc().Graphics().SceneryGraphicsOffset).Data);
    EXPECT_FALSE(QFile::exists(Path("game.qel")));
    EXPECT_EQ(Changes(), "");

    Doc().RemoveWorkFile();
    // A folder of the same name makes writing the work file fail. The file from the load above has
    // to go first, as it occupies the name.
    MakeFolder(ImagePath() + ".bin");
    EXPECT_TRUE(Open(sample::kFirstRoom).IsWhole()) << "A work file that cannot be written";
    EXPECT_THAT(User().TakeTexts(), ElementsAre());
}

TEST_F(DocumentTest, SwitchQDumpsTheCompressedLevelData) {
    Restart(NameSwitch::Q);
    Open(sample::kSmallRoom);
    // The stream is two literal bytes (01, then 00 02), a long run (E6 FF, then 00) of 0x2FF + 1 =
    // 768 zeros, and the end mark FF. The first FF belongs to the run's length, so the dump must
    // go on past it, yet leave out 12 34 behind the end mark.
    Patch(LevelOffset(), "01 00 02 E6 FF 00 FF 12 34");
    Patch(0x16415, "C0");

    Open(sample::kSmallRoom);

    EXPECT_EQ(HexText(ReadFile(Path("game.qel"))), "01 00 02 E6 FF 00 FF");
    EXPECT_EQ(Doc().Graphics().CREGraphicsOffset, 0x1C8000);
}

TEST_F(DocumentTest, TheRoomBeforeAFailedLoadIsNotSavedInItsPlace) {
    Open(sample::kFirstRoom);
    // Low byte first this is 0x0BAD, a code the loader does not know and names in its message.
    Patch(sample::kSmallRoom + 11, "AD 0B");

    Open(sample::kSmallRoom);
    RunCommand(User(), [&] { Doc().SaveRoom(); });

    EXPECT_THAT(User().TakeTexts(),
                ElementsAre("TestCode = BAD", "This room did not load completely, so it cannot be saved."));
    EXPECT_EQ(Changes(), "");
}

TEST_F(DocumentTest, TheCREIsThatOfTheStateBeingLoaded) {
    Patch(Open(sample::kSmallRoom).CurrentStateOffset + 16, "F0 FE");
    // The state's word 0xFEF0 leads here, to 0xFEF0 - 0x8000 = 0x7EF0. The 2 stored here picks the
    // third of the three-byte pointers below, BA:C629, which is 0x3A * 0x8000 + 0x4629 = 0x1D4629.
    Patch(0x7EF0, "02 00");
    Patch(0x16413, "20");
    Patch(0x17FA0, "00 80 B9  00 00 00  29 C6 BA");
    Open(sample::kFirstRoom);

    Open(sample::kSmallRoom);

    EXPECT_EQ(Doc().Graphics().CREGraphicsOffset, 0x1D4629);
}

TEST_F(DocumentTest, CeresDoesWithoutTheCREUnlessItsSpecialGraphicsAre6) {
    constexpr RoomId kRoom = sample::kCeresRoomWithoutCRE;
    // The sheet has 32 rows with the CRE and 24 without. Value 5 checks that only 6 brings it
    // back, and area 5 that the other areas keep it even with 0.
    const struct {
        std::uint8_t Area, SpecialGraphics;
        int SheetRows;
    } cases[] = {{6, 0x00, 24}, {6, 0x05, 24}, {6, 0x06, 32}, {5, 0x00, 32}};
    for (const auto& c : cases) {
        Patch(kRoom + 1, Bytes{c.Area});
        Patch(kRoom + 8, Bytes{c.SpecialGraphics});
        Open(kRoom);
        EXPECT_EQ(Doc().Sheet().RowCount(), c.SheetRows) << int(c.Area) << " " << int(c.SpecialGraphics);
    }
}

TEST_F(DocumentTest, ADamagedGraphicSetIsReportedOnceAndTheRoomStillOpens) {
    Open(sample::kSmallRoom);
    // A copy from two bytes back as the very first command has no output to copy from, so the
    // stream is damaged from its start.
    Patch(Doc().Graphics().SceneryTileTableOffset, "C3 02");

    EXPECT_TRUE(Open(sample::kSmallRoom).IsWhole());

    const std::vector<Prompt> prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].Title, "TELVO ran into some problems!");

    // An edit draws the same sheet again; another brightness builds it again.
    Doc().EditBlocks({0, 0, 1, 1}, [](LevelData& level) { level.BTSBytes[0] ^= 1; });
    EXPECT_THAT(User().TakePrompts(), ElementsAre());
    Doc().EditView([](ViewOptions& view) { view.Light = Brightness::Bright; });
    EXPECT_EQ(User().TakePrompts().size(), 1u);
}

TEST_F(DocumentTest, ASaveShowsItsSizeAndSpace) {
    Open(sample::kSmallRoom);
    QStringList statuses;
    QObject::connect(&Doc(), &Document::StatusChanged, [&](const QString& text) { statuses << text; });
    Doc().EditRoom([](Room& room) { room.Level = DecodeLevelData(HexBytes("02 00 01 02 03")); });

    // The next entry in this list ends the space of the level data, here 100 bytes on. With the
    // single entry 000001, nothing lies behind the data, so the second status has no space to
    // show.
    WriteFile(Folder().File("level_entries.txt"), ToBytes(PadHex(LevelOffset() + 100, 6).toLatin1()));
    Doc().SaveRoom();
    WriteFile(Folder().File("level_entries.txt"), ToBytes("000001"));
    Doc().SaveRoom();

    EXPECT_THAT(statuses, ElementsAre("5 / 100", "5"));
}

TEST_F(DocumentTest, ASaveThatFailsKeepsTheEditsAndTheFile) {
    Open(sample::kSmallRoom);
    Doc().EditRoom([](Room& room) { room.RoomDoors[0].Record.BitFlag = 0x40; });
    // A copy, so that it still holds the edit if the failed save were to alter the document's
    // room.
    const Room edited = Doc().CurrentRoom();
    const auto permissions = QFile::permissions(ImagePath());

    QFile::setPermissions(ImagePath(), QFile::ReadOwner);
    EXPECT_THROW(Doc().SaveRoom(), FileError);
    EXPECT_EQ(Changes(), "");
    EXPECT_TRUE(Doc().CurrentRoom() == edited);

    QFile::setPermissions(ImagePath(), permissions);
    Doc().SaveRoom();
    EXPECT_EQ(BytesAt(edited.RoomDoors[0].Offset + 2, 1), "40");
}

TEST_F(DocumentTest, ADeclinedResizeLeavesTheRoomAsItWas) {
    const Room& room = Open(sample::kLargestRoom);
    Scramble();
    const LevelData edited = room.Level;
    Doc().EditRoom([](Room& room) { room.Header.Height = 9; });
    // The answers are used in order, so the change is accepted at the first prompt and declined at
    // the second.
    User().WillAnswer(Answer::Ok);
    User().WillAnswer(Answer::No);

    Doc().ConfirmHeaderChange();

    EXPECT_EQ(Changes(), "");
    EXPECT_EQ(room.ScreensHigh, 10);
    // Only the resize is taken back; the scrambled blocks were an earlier unsaved edit and must
    // survive.
    EXPECT_TRUE(room.Level == edited);
}

TEST_F(DocumentTest, ARoomIsCarriedIntoAnotherImage) {
    WriteFile(Path("other.smc"), Encode(Bytes(kCopierHeaderSize), Image().File()));
    Open(sample::kSmallRoom);
    Doc().EditRoom([](Room& room) { room.Header.MapX = 0x3F; });

    Doc().OpenRom(RomFile(Path("other.smc")));
    Doc().SaveRoom();

    // The copier header moves every offset in this file up by 512 bytes. The edit was made before
    // the other image was opened, so it has to outlive the change of image.
    EXPECT_EQ(ReadFile(Path("other.smc")).at(512 + sample::kSmallRoom + 2), 0x3F);
    EXPECT_EQ(Changes(), "");
}

TEST_F(DocumentTest, ADoorChoosesTheFX1EntryOfTheRoomBehindIt) {
    const Room& room = Open(sample::kFirstRoom);
    Doc().EditRoom([](Room& room) {
        for (const int block : {0, 1}) room.Level.Layer1Tiles[block].SetType(BlockType::Door);
        // No door of this room answers to 40, so entering block 0 has to throw and leave the room
        // open for the next call.
        room.Level.BTSBytes[0] = 40;
        room.Level.BTSBytes[1] = sample::kDoorToSecondFX1;
    });

    EXPECT_THROW(Doc().EnterDoor(0), Error);
    Doc().EnterDoor(1);

    EXPECT_EQ(room.Id, sample::kRoomWithDoorFX1);
    // Entries are 16 bytes long, so this is the second one. Opening the same room without a door,
    // as at the end, starts again at the first.
    EXPECT_EQ(room.FX1DoorOffset, 16);
    EXPECT_TRUE(
        User().TakeTexts().value(0).startsWith("You've entered a room that has door-dependent FX1 data."));
    EXPECT_EQ(Open(sample::kRoomWithDoorFX1).FX1DoorOffset, 0);
}

}  // namespace
}  // namespace telvo
