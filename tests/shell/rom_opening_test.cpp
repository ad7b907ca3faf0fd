/*
 * Opens images at program start and through the Open item, and checks which are accepted, which
 * are refused and what the user is told. Variants of the sample image are written to the test
 * folder with a changed byte, a header or an odd length, and then stored in the settings or chosen
 * in the file dialog. A refused image leaves the document as it was, while one of odd length opens
 * with a warning.
 */
#include "shell/rom_opening.h"

#include "base/files.h"
#include "shell/shell_test.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counted without a copier header; in a file that has one, the byte lies 512 further on.
constexpr PcOffset kCountry = 0x7FD9;

/// A copy of the open image with one byte changed.
QString CopyWith(Workbench& bench, const QString& name, PcOffset offset, std::uint8_t byte, int header = 0) {
    Bytes file = ReadFile(bench.ImagePath());
    // The byte is set before the header goes in front, so callers give the offset as in an image
    // without header. A header of 0 inserts nothing.
    file[offset] = byte;
    file.insert(file.begin(), header, 0);
    WriteScratchFile(bench.Path(name), file);
    return bench.Path(name);
}

/// A copy of the open image between zeros. Where its length leaves the header in doubt, the byte that
/// would be its country byte behind a copier header says PAL, which is only a guess and refuses nothing.
QString Framed(Workbench& bench, const QString& name, int before, int after) {
    Bytes file = ReadFile(bench.ImagePath());
    file.insert(file.begin(), before, 0);
    file.insert(file.end(), after, 0);
    if (!LengthTellsHeaderSize(qint64(file.size()))) file[kCopierHeaderSize + kCountry] = 2;
    WriteScratchFile(bench.Path(name), file);
    return bench.Path(name);
}

QString OddLength(const char* length) {
    return QString(
               "The image is %1 bytes long: neither whole banks of 32768 bytes nor whole banks and a "
               "512-byte header.\nIt is read with a header of 512 bytes, so its data may not be where "
               "TELVO looks for it, and TELVO writes nothing into it.")
        .arg(length);
}

/// The sample image is 3 MB long.
const struct {
    // Bytes added before and after the 3145728 of the image. A header of 512 alone is accepted
    // silently; 100 in front gives 3145828, one behind gives 3145729, and header plus one gives
    // 3146241, and these three are warned of.
    int Before, After;
    QStringList Texts;
} kFramings[] = {
    {0, 0, {}},
    {512, 0, {}},
    {100, 0, {OddLength("3145828")}},
    {0, 1, {OddLength("3145729")}},
    {512, 1, {OddLength("3146241")}},
};

QStringList TakeTitles(ScriptedPrompter& user) {
    QStringList titles;
    // Taking the prompts also empties the record, so the next case starts without old titles.
    for (const Prompt& prompt : user.TakePrompts()) titles << prompt.Title;
    return titles;
}

using FirstRomTest = EditorTest;

TEST_F(FirstRomTest, OpensTheStoredImageAndClearsAWorkFileLeftByACrash) {
    Doc().StoredSettings().SaveSettings({.RomPath = ImagePath()});
    WriteScratchFile(ImagePath() + ".bin", ToBytes("stale"));
    // The document is made after the settings are saved, so that it starts from the stored path.
    Document document(Folder(), User());
    EXPECT_TRUE(OpenFirstRom(document));
    EXPECT_EQ(document.Rom().Path(), ImagePath());
    EXPECT_FALSE(QFile::exists(ImagePath() + ".bin"));
    EXPECT_THAT(User().TakeTexts(), IsEmpty());
}

TEST_F(FirstRomTest, SaysWhenTheStoredImageIsNeitherWholeBanksNorWholeBanksAndAHeader) {
    for (const auto& [before, after, texts] : kFramings) {
        const QString path = Framed(*this, "framed.smc", before, after);
        Doc().StoredSettings().SaveSettings({.RomPath = path});
        Document document(Folder(), User());
        EXPECT_TRUE(OpenFirstRom(document));
        EXPECT_EQ(document.Rom().Path(), path);
        // The header is known exactly when no warning is expected, which ties the text to the
        // state that the document keeps.
        EXPECT_EQ(document.Rom().HeaderIsKnown(), texts.isEmpty());
        EXPECT_EQ(User().TakeTexts(), texts) << before << " " << after;
    }
}

TEST_F(FirstRomTest, AsksWhenTheStoredImageIsGoneAndGivesUpWithoutAUsableOne) {
    Doc().StoredSettings().SaveSettings({.RomPath = Path("moved.smc")});
    // An empty choice is a cancelled dialog. The PAL copy has a header, so its country byte must
    // be looked for behind those 512 bytes. The last copy has country byte 1 and opens without a
    // word.
    const struct {
        QString Chosen;
        QStringList Titles;
    } cases[] = {
        {"", {"n00b!"}},
        {Path("missing.smc"), {"TELVO is aware...", "n00b!"}},
        {CopyWith(*this, "pal.smc", kCountry, 2, 512), {"PAL ROM"}},
        {CopyWith(*this, "ntsc.smc", kCountry, 1), {}},
    };
    for (const auto& each : cases) {
        Document document(Folder(), User());
        User().WillChoose(each.Chosen);
        // Success is expected exactly where no title is listed.
        EXPECT_EQ(OpenFirstRom(document), each.Titles.isEmpty()) << each.Chosen.toStdString();
        EXPECT_EQ(TakeTitles(User()), each.Titles);
    }
    EXPECT_EQ(User().LastFileDialog().Filter, "SNES|*.smc");
}

using OpenRomTest = ShellTest;

TEST_F(OpenRomTest, ARefusedChoiceLeavesTheImageAndItsRoomOpen) {
    WriteScratchFile(Path("empty.smc"), {});
    for (const QString& chosen :
         {QString(), Path("missing.smc"), Path("empty.smc"), CopyWith(*this, "pal.smc", kCountry, 2)}) {
        User().WillChoose(chosen);
        ClickMenu("mnuOpen");
        EXPECT_EQ(Doc().Rom().Path(), ImagePath());
    }
    // Four choices give three titles, because the cancelled dialog says nothing.
    EXPECT_THAT(TakeTitles(User()), ElementsAre("TELVO is aware...", "TELVO is aware...", "PAL ROM"));
    // The file of zero length is expected to be gone after its refusal.
    EXPECT_FALSE(QFile::exists(Path("empty.smc")));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Doc().CurrentRoom().Id, sample::kFirstRoom);
    EXPECT_FALSE(QFile::exists(ImagePath() + ".bin"));
}

TEST_F(OpenRomTest, SaysWhenTheChosenImageIsNeitherWholeBanksNorWholeBanksAndAHeader) {
    for (const auto& [before, after, texts] : kFramings) {
        // A name of its own for each case lets the path below prove that the new image was taken
        // over, not the previous one kept.
        const QString path = Framed(*this, QString("framed_%1_%2.smc").arg(before).arg(after), before, after);
        User().WillChoose(path);
        ClickMenu("mnuOpen");
        EXPECT_EQ(Doc().Rom().Path(), path);
        EXPECT_EQ(Doc().Rom().HeaderIsKnown(), texts.isEmpty());
        EXPECT_EQ(User().TakeTexts(), texts) << before << " " << after;
    }
}

TEST_F(OpenRomTest, TheRoomStaysAndIsSavedIntoTheNewImage) {
    // The byte at 0x16B20 decides whether mnuRoomVarData can be used: 0x20 here enables it, and
    // 0x00 in the last image disables it again.
    const QString other = CopyWith(*this, "other.smc", 0x16B20, 0x20, 512);
    ChooseRoom(sample::kSmallRoom);
    Doc().EditRoom([](Room& room) { room.CurrentState.MusicTrack = 0x4B; });
    User().WillChoose(other);
    ClickMenu("mnuOpen");
    EXPECT_TRUE(Item("mnuRoomVarData").isEnabled());

    ClickMenu("mnuSaveRoom");
    // The room's 11 header bytes and 2 bytes of test code put its state at 13, and the music track
    // is 4 bytes into that. The 512 skip the new image's header.
    EXPECT_EQ(ReadFile(other)[512 + sample::kSmallRoom + 13 + 4], 0x4B);
    // The edit was made while the first image was open, but that file must stay as it was.
    EXPECT_EQ(Changes(), "");

    User().WillChoose(CopyWith(*this, "plain.smc", 0x16B20, 0x00));
    ClickMenu("mnuOpen");
    EXPECT_FALSE(Item("mnuRoomVarData").isEnabled());
}

}  // namespace
}  // namespace telvo
