#include "shell/rom_opening.h"

#include "base/files.h"
#include "shell/shell_test.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PcOffset kCountry = 0x7FD9;

/// A copy of the open image with one byte changed.
QString CopyWith(Workbench& bench, const QString& name, PcOffset offset, std::uint8_t byte, int header = 0) {
    Bytes file = ReadFile(bench.ImagePath());
    file[offset] = byte;
    file.insert(file.begin(), header, 0);
    WriteScratchFile(bench.Path(name), file);
    return bench.Path(name);
}

QStringList TakeTitles(ScriptedPrompter& user) {
    QStringList titles;
    for (const Prompt& prompt : user.TakePrompts()) titles << prompt.Title;
    return titles;
}

using FirstRomTest = EditorTest;

TEST_F(FirstRomTest, OpensTheStoredImageAndClearsAWorkFileLeftByACrash) {
    Doc().StoredSettings().SaveSettings({.RomPath = ImagePath()});
    WriteScratchFile(ImagePath() + ".bin", ToBytes("stale"));
    Document document(Folder(), User());
    EXPECT_TRUE(OpenFirstRom(document));
    EXPECT_EQ(document.Rom().Path(), ImagePath());
    EXPECT_FALSE(QFile::exists(ImagePath() + ".bin"));
    EXPECT_THAT(User().TakeTexts(), IsEmpty());
}

TEST_F(FirstRomTest, AsksWhenTheStoredImageIsGoneAndGivesUpWithoutAUsableOne) {
    Doc().StoredSettings().SaveSettings({.RomPath = Path("moved.smc")});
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
    EXPECT_THAT(TakeTitles(User()), ElementsAre("TELVO is aware...", "TELVO is aware...", "PAL ROM"));
    EXPECT_FALSE(QFile::exists(Path("empty.smc")));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Doc().CurrentRoom().Id, sample::kFirstRoom);
    EXPECT_FALSE(QFile::exists(ImagePath() + ".bin"));
}

TEST_F(OpenRomTest, TheRoomStaysAndIsSavedIntoTheNewImage) {
    const QString other = CopyWith(*this, "other.smc", 0x16B20, 0x20, 512);
    ChooseRoom(sample::kSmallRoom);
    Doc().EditRoom([](Room& room) { room.CurrentState.MusicTrack = 0x4B; });
    User().WillChoose(other);
    ClickMenu("mnuOpen");
    EXPECT_TRUE(Item("mnuRoomVarData").isEnabled());

    ClickMenu("mnuSaveRoom");
    EXPECT_EQ(ReadFile(other)[512 + sample::kSmallRoom + 13 + 4], 0x4B);
    EXPECT_EQ(Changes(), "");

    User().WillChoose(CopyWith(*this, "plain.smc", 0x16B20, 0x00));
    ClickMenu("mnuOpen");
    EXPECT_FALSE(Item("mnuRoomVarData").isEnabled());
}

}  // namespace
}  // namespace telvo
