/*
 * Presses Enter over the room view and checks the trial run that follows: a patched copy of the
 * image and a save file are written, and an emulator is started on the copy. The fixture puts a
 * recorder in the emulator's place, so that the tests can read back the arguments it was given.
 * Answers and file choices are queued in User() before the key press, because the questions come
 * up while it is handled. The open image and the room being edited must come through unchanged,
 * whether the run succeeds or fails.
 */
#include <cstdint>
#include <numeric>
#include <utility>

#include <QFile>

#include "base/files.h"
#include "room/level_data.h"
#include "shell/shell_test.h"
#include "support/recorder.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

using testing::ElementsAre;

constexpr char kNoEmulator[] = "TELVO currently has no default emulator to test rooms in.\n\nChoose one now?";

class EmulatorTest : public ShellTest {
protected:
    // The file is written before its permissions are set, since these leave the owner only reading
    // and running it.
    EmulatorTest() {
        WriteScratchFile(Emulator(), ToBytes(kRecorder));
        QFile::setPermissions(Emulator(), QFile::ReadOwner | QFile::ExeOwner);
    }

    // The blanks, the dollar sign and the semicolon would split or alter the path if a shell ever
    // interpreted it.
    QString Emulator() const { return Path("my $emulator; 2"); }
    QString Copy() const { return Folder().File("temp/quickmet.smc"); }
    bool IsCovered() { return Find(Window(), "TestFrame1").isVisible(); }

    // Takes a pointer to the member, so one helper sets whichever path a test needs.
    void Set(QString Settings::*setting, const QString& path) {
        Doc().EditPreferences([&](Settings& settings) { settings.*setting = path; });
    }

    /// At column 19, row 3.
    void PressEnterInRoom() {
        // Qt drops a move to where the mouse already is, as it may be from the last test.
        MoveMouse(Find(Window(), "Picture2"), {5, 5});
        // With blocks of 16 pixels, the point (309, 53) lies five pixels inside column 19, row 3.
        MoveMouse(Find(Window(), "Picture2"), {19 * 16 + 5, 3 * 16 + 5});
        PressKey(Window(), Qt::Key_Return);
    }
};

TEST_F(EmulatorTest, RunsAPatchedCopyWithTheUnsavedEdits) {
    constexpr RoomId kRoom = sample::kRoomWithLayer2;
    ChooseRoom(kRoom);
    Doc().EditRoom([](Room& room) {
        // Noise, which outgrows the room's space.
        for (int i = 0; i < 900; ++i) room.Level.Layer1Tiles[i] = {std::uint16_t(i * i * 7 % 1021)};
        room.EnemyPopulation[0].X = 0x123;
        room.CurrentState.MusicControl = 0;
    });
    // Kept from before the run, to show later that the values patched into the copy do not leak
    // into the open room.
    const Room edited = Doc().CurrentRoom();
    Doc().StoredSettings().StoreTestRoomOptions({{0x012B, 0, 0x0019, 0, 0, 0, 0, 0, 0xFFFF}});
    MakeFolder(Path("saves"));
    Set(&Settings::SrmFolder, Path("saves"));

    User().WillAnswer(Answer::Yes);
    User().WillChoose(Emulator());
    PressEnterInRoom();
    // The copy's path arrives whole, as one argument.
    EXPECT_EQ(RecordedArguments(Emulator()), "1|" + Copy());
    EXPECT_THAT(User().TakeTexts(), ElementsAre(kNoEmulator));
    EXPECT_TRUE(IsCovered());
    // The edits reach the copy only, and the open image stays as it was.
    EXPECT_EQ(Changes(), "");
    EXPECT_TRUE(Doc().CurrentRoom() == edited);
    EXPECT_TRUE(TextOf(Window(), "MusicControl1").startsWith("00 = "));

    const RomImage copy = RomFile(Copy()).Read();
    const Room tested = LoadRoomState(copy, kRoom).Loaded;
    EXPECT_TRUE(tested.Level.Layer1Tiles == edited.Level.Layer1Tiles);
    EXPECT_TRUE(ReadFile(Copy() + ".bin") == EncodeLevelData(edited.Level));
    EXPECT_EQ(tested.EnemyPopulation[0].X, 0x123);
    // The room has 0 here and the copy 5: the run replaces the value in the copy, while the text
    // of MusicControl1 above still starts with 00.
    EXPECT_EQ(tested.CurrentState.MusicControl, 5);
    const Bytes code = ReadFile(Folder().File("TestRoom/quickmet.bin"));
    // The first 0x63 bytes of the code file go in as they are. They end at 0x59A84, so the word
    // checked at 0x59A85 comes directly after them.
    EXPECT_EQ(HexText(copy.Span(0x59A22, 0x63)), HexText(ByteSpan(code).first(0x63)));
    const std::pair<PcOffset, int> kWords[] = {
        {0x102C3, 0x1E80}, {0x59A85, 48}, {0x59A8B, 40}, {0x59ACB, 0xA408}, {0x59AD1, 0x0001}};
    for (const auto& [offset, word] : kWords) EXPECT_EQ(copy.Word(offset), word) << offset;
    EXPECT_EQ(copy.Byte(0x85DF1), 0xA9);

    const Bytes save = ReadFile(Folder().File("temp/quickmet.srm"));
    // The stored options 0x012B and 0x0019 each appear twice in the save, low byte first.
    EXPECT_EQ(HexText(ByteSpan(save).subspan(0x30, 8)), "2B 01 2B 01 19 00 19 00");
    const auto slot = DecodeArray<std::uint16_t>(save, 0x10, 814);
    // The first word of the save is the sum of the 814 words from 0x10 on, cut to 16 bits.
    EXPECT_EQ(Decode<std::uint16_t>(save), std::accumulate(slot.begin(), slot.end(), 0) % 0x10000);
    // With SrmFolder set, the same save is written there too.
    EXPECT_EQ(ReadFile(Path("saves/quickmet.srm")), save);

    // A key that is held a little too long starts no second emulator.
    QFile::remove(Copy());
    // The copy was just removed, so a second run would give itself away by writing it again.
    PressKey(Window(), Qt::Key_Return);
    EXPECT_FALSE(QFile::exists(Copy()));
}

TEST_F(EmulatorTest, WithoutAnEmulatorWritesNothingAndLeavesTheRoom) {
    const PcOffset music_control = Doc().CurrentRoom().CurrentStateOffset + 5;
    // A 0 in the image itself makes a leftover replacement visible, both in the room and in what
    // is saved at the end.
    Patch(music_control, "00");
    // The first round declines the question. The second accepts it but leaves the file choice
    // empty, which has to end the same way.
    for (const bool asks_for_file : {false, true}) {
        ChooseRoom(sample::kFirstRoom);
        const Room before = Doc().CurrentRoom();
        User().WillAnswer(asks_for_file ? Answer::Yes : Answer::No);
        if (asks_for_file) User().WillChoose({});
        PressEnterInRoom();
        EXPECT_THAT(User().TakeTexts(), ElementsAre(kNoEmulator));
        EXPECT_FALSE(QFile::exists(Copy()));
        EXPECT_FALSE(IsCovered());
        EXPECT_TRUE(Doc().CurrentRoom() == before) << asks_for_file;
        EXPECT_TRUE(TextOf(Window(), "MusicControl1").startsWith("00 = ")) << asks_for_file;
    }
    EXPECT_EQ(Changes(), "");
    ClickMenu("mnuSaveRoom");
    // Saving after the abandoned runs still writes 00, so no replaced value was waiting in the
    // room.
    EXPECT_EQ(ReadFile(ImagePath())[music_control], 0x00);
}

TEST_F(EmulatorTest, NamesTheFileThatFailsAndShowsNoCover) {
    Doc().EditRoom([](Room& room) { room.CurrentState.MusicControl = 0; });
    const Room before = Doc().CurrentRoom();
    // The first line of the message has to be the path of the file that failed. As MusicControl is
    // 0 in the room, the comparison with the earlier state would also show a replacement that was
    // not undone.
    const auto expect_failure = [&](const QString& path) {
        PressEnterInRoom();
        EXPECT_EQ(User().TakeTexts().join(' ').section('\n', 0, 0), path);
        EXPECT_FALSE(IsCovered());
        EXPECT_TRUE(Doc().CurrentRoom() == before) << qPrintable(path);
    };
    Set(&Settings::EmulatorPath, Emulator());
    // Held in memory so that the image can be put back for the cases below.
    const Bytes image = ReadFile(ImagePath());
    QFile::remove(ImagePath());
    expect_failure(ImagePath());
    WriteFile(ImagePath(), image);

    Set(&Settings::EmulatorPath, Path("gone"));
    expect_failure(Path("gone"));

    // The emulator is made valid again, so that the save folder is the next thing to fail.
    Set(&Settings::EmulatorPath, Emulator());
    Set(&Settings::SrmFolder, Path("gone"));
    expect_failure(Path("gone/quickmet.srm"));

    // SrmFolder still points to a missing folder, so naming the code file shows that it is needed
    // before the save is written.
    QFile::remove(Folder().File("TestRoom/quickmet.bin"));
    expect_failure(Folder().File("TestRoom/quickmet.bin"));
    EXPECT_EQ(Changes(), "");

    // The open image is now the very file that the copy would be written to, and this is reported
    // ahead of the two faults left over from above.
    Doc().OpenRom(RomFile(Copy()));
    expect_failure(Copy());
}

TEST_F(EmulatorTest, MenuOffersToChangeTheEmulator) {
    // Each call returns the question it met, which shows the path left by the call before.
    const auto choose = [&](const QString& path) {
        User().WillAnswer(Answer::Yes);
        User().WillChoose(path);
        ClickMenu("mnuEmulator");
        return User().TakeTexts();
    };
    EXPECT_THAT(choose("/opt/one"), ElementsAre(kNoEmulator));
    EXPECT_THAT(choose({}), ElementsAre("TELVO's default emulator is:\n/opt/one\n\nChange now?"));
    // This path is 254 characters long. It is refused, and the restart below still finds the
    // earlier one.
    EXPECT_TRUE(choose("/" + QString(253, 'x')).back().endsWith("too long for the settings."));
    StartAgain();
    EXPECT_EQ(Doc().Preferences().EmulatorPath, "/opt/one");
}

}  // namespace
}  // namespace telvo
