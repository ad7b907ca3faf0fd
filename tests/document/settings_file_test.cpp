/*
 * Pins down the byte layout of the settings file and how it is read back. Fields sit at fixed
 * offsets in the first 955 bytes, followed by one 45-byte record per favorite. Tests either save
 * settings and inspect the bytes, or write bytes by hand and load them. Existing files depend on
 * these offsets, so a changed number here means that they would be misread.
 */
#include "document/settings_file.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "support/byte_checks.h"
#include "support/temp_folder.h"

namespace telvo {
namespace {

class SettingsFileTest : public testing::Test {
protected:
    QString TextAt(int offset, int length) const {
        return QString::fromUtf8(AsText(ReadFile(path_)).sliced(offset, length));
    }

    TempFolder folder_;
    const QString path_ = folder_.Path("TELVO.ini");
    const SettingsFile file_{path_};
};

TEST_F(SettingsFileTest, EveryFieldHasItsPlaceAndComesBack) {
    const Settings settings = {
        .EditorSize = 8,
        .View = {.TileSize = 24, .Light = Brightness::Blazing, .TransparentBTS = true, .BoxAroundPLMs = true},
        .PaletteFormat = PaletteFileFormat::Pal,
        .YellowSlopesShown = false,
        .Language = 3,
        .SnapEnemiesToGrid = false,
        .RevealHiddenTiles = true,
        .MostRecentRoom = 0x792B3,
        .EmulatorPath = "/opt/my emulator",
        .SrmFolder = "/saves",
        .RomPath = "/roms/a.smc.bak/game.sfc",
        .FavoriteList = {{0x791F8, "Start"}, {0x793D5, "Save"}},
    };
    file_.SaveSettings(settings);

    const Bytes stored = ReadFile(path_);
    ASSERT_EQ(stored.size(), 955u + 2 * 45);
    // Byte 1 is the tile size, 0x18 = 24. Bytes 3 and 5 are set view options, stored as FF, and
    // bytes 12 to 16 spell the room 792B3 in ASCII.
    EXPECT_EQ(HexText(ByteSpan(stored).first(18)), "08 18 02 FF 00 FF 01 01 03 01 01 00 37 39 32 42 33 00");
    EXPECT_EQ(TextAt(99, 5), "01.00");
    EXPECT_EQ(TextAt(109, 256), settings.EmulatorPath.leftJustified(256));
    EXPECT_EQ(TextAt(369, 256), settings.SrmFolder.leftJustified(256));
    EXPECT_EQ(TextAt(699, 256), settings.RomPath.leftJustified(256));
    // The second record starts at 955 + 45 = 1000: five hex digits for the room, then the name,
    // filled up with spaces.
    EXPECT_EQ(TextAt(1000, 45), QString("793D5Save").leftJustified(45));
    EXPECT_EQ(file_.LoadSettings(), settings);
}

TEST_F(SettingsFileTest, MissingAndImpossibleValuesAreThoseOfAFirstStart) {
    EXPECT_EQ(file_.LoadSettings(), Settings());
    EXPECT_TRUE(file_.LoadSettings().View.ShowScrollAreas);

    // These files end long before the later fields, which count as missing. Values in front that
    // no setting allows must not be taken over either.
    for (const char* options :
         {"03 00 00 00 00", "0E 11 03 00 01 01 03 07 04 00 09", "FF 24 FF 00 FF 00 FF 00 06"}) {
        WriteFile(path_, HexBytes(options));
        EXPECT_EQ(file_.LoadSettings(), Settings()) << options;
    }
}

TEST_F(SettingsFileTest, TextsAreCutBetweenCharactersAndPathsNeverAre) {
    file_.SaveSettings({.RomPath = QString(257, 'a'), .FavoriteList = {{0x791F8, "x" + QString(30, u'ä')}}});

    const Settings settings = file_.LoadSettings();
    EXPECT_EQ(settings.RomPath, "");
    // A record leaves 45 - 5 = 40 bytes for the name. The x and 19 two-byte letters take 39; a
    // twentieth would need 41, so it is dropped whole instead of being split.
    EXPECT_EQ(settings.FavoriteList.at(0).Name, "x" + QString(19, u'ä'));
    // Storing the folder by itself refuses one that is too long, whereas saving all settings above
    // left the path empty.
    EXPECT_THROW(file_.StoreSrmFolder(QString(254, 'a')), Error);
}

TEST_F(SettingsFileTest, TextsThatAreNotUtf8AreReadAsLatin1AndABlankFirstUnsetsAPath) {
    Bytes file(955);
    const auto put = [&](std::size_t offset, const QByteArray& text) {
        std::ranges::copy(ToBytes(text), file.begin() + offset);
    };
    put(109, " /opt/emulator");
    // A lone E4 byte is not valid UTF-8, so the text is read as Latin-1, where it is ä. The spaces
    // behind the path are padding and are cut off.
    put(699, "/roms/P\xe4\xe4.smc   ");
    file.resize(955 + 45, ' ');
    put(955, "791F8Kyl\xe4");
    WriteFile(path_, file);

    const Settings settings = file_.LoadSettings();
    EXPECT_EQ(settings.EmulatorPath, "");
    EXPECT_EQ(settings.RomPath, QString("/roms/Pää.smc"));
    EXPECT_EQ(settings.FavoriteList, (std::vector<FavoriteRecord>{{0x791F8, QString("Kylä")}}));
}

TEST_F(SettingsFileTest, TestRoomOptionsSurviveTheRewriteAtExit) {
    file_.SaveSettings({});
    const Bytes before = ReadFile(path_);
    TestRoomOptions options;
    options[TestRoomOption::ReserveEnergy] = 0x0190;

    file_.StoreTestRoomOptions(options);
    file_.SaveSettings({});

    // 0x0190 is stored low byte first at 0x3D. It has to be the only difference, although the
    // second save was given settings that know nothing of these options.
    EXPECT_EQ(Differences(before, ReadFile(path_)), "00003D: 90 01");
}

}  // namespace
}  // namespace telvo
