/*
 * Checks address conversion, bounds-checked access to an image, the file that holds it, and the
 * recognition of features from marker bytes. RomImage works in memory with offsets that leave out
 * a copier header, while RomFile reads, edits and replaces the file on disk. The file tests go
 * through Make, which rewrites one temporary path, so a second call changes the file beneath a
 * RomFile that is already open. Differences and ReadFile then show what reached the disk.
 */
#include "rom/rom_file.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "rom/rom_features.h"
#include "support/byte_checks.h"
#include "support/temp_folder.h"

namespace telvo {
namespace {

TEST(Address, MirrorsLowBanksAndLowHalves) {
    // The bank's top bit is dropped, the rest counts banks of 0x8000 bytes, and the address gives
    // its low 15 bits. So 8F:E6A2 is 0x0F * 0x8000 + 0x66A2 = 0x7E6A2.
    EXPECT_EQ(SnesToPc(0x8F, 0xE6A2), 0x7E6A2);
    EXPECT_EQ(SnesToPc(0x0F, 0xE6A2), 0x7E6A2);
    EXPECT_EQ(SnesToPc(0x80, 0x1234), 0x1234);
    EXPECT_EQ(SnesToPc(0x83, 0x0000), 0x18000);
    EXPECT_EQ(SnesToPc(ParseSnesHex(u"8F91F8")), 0x791F8);
    EXPECT_EQ(SnesToPc(ParseSnesHex(u"808000")), 0);
    // The way back picks one of the mirrors: the bank with its top bit set and an address from
    // 8000 up.
    EXPECT_EQ(PcToSnes(0x79234), (SnesAddress{0x8F, 0x9234}));
    EXPECT_EQ(SnesToPc(ParseSnesHex(u"398000")), 0x1C8000);
    EXPECT_EQ(HexText(Encode(PcToSnes(0x81000))), "00 90 90");
}

TEST(RomImage, ChecksEveryAccessAgainstItsLength) {
    // Four bytes follow the header, so offsets 0 to 3 exist and a word fits at 2 at the latest.
    RomImage image(Bytes(kCopierHeaderSize + 4), kCopierHeaderSize, "game.smc");
    image.WriteWord(2, 0x1234);

    EXPECT_EQ(image.Byte(3), 0x12);
    EXPECT_THROW(image.Word(3), RomError);
    EXPECT_THROW(image.Byte(-1), RomError);
    EXPECT_THROW(image.WriteWord(3, 0), RomError);
    EXPECT_EQ(image.ByteOrZero(4), 0);
    EXPECT_TRUE(image.Decompress(0x7FFFFFFF).Data.empty());
    // Offsets in the file count the header, so image offset 2 is file offset 0x202. The low byte
    // comes first, and the refused write at 3 has left nothing behind.
    EXPECT_EQ(Differences(Bytes(516), image.File()), "000202: 34 12");
    // A file shorter than its header has size 0, not a negative one.
    EXPECT_EQ(RomImage(Bytes(100), kCopierHeaderSize).Size(), 0);
    try {
        // The message names the last byte of the write: 0xFFFFFF + 0x840 - 1 = 0x100083E.
        image.WriteBytes(0xFFFFFF, Bytes(0x840));
        ADD_FAILURE();
    } catch (const RomError& error) {
        EXPECT_THAT(error.Message().toStdString(),
                    testing::EndsWith("it ends at $000004, and the data lies at $FFFFFF to $100083E."));
    }
}

class RomFileTest : public testing::Test {
protected:
    RomFile Make(int length) {
        WriteFile(path_, Bytes(length));
        return RomFile(path_);
    }

    TempFolder folder_;
    // Must stay below folder_, because members are initialised in the order of their declaration
    // and this one asks folder_ for its path.
    const QString path_ = folder_.Path("my.game.smc");
};

TEST_F(RomFileTest, AnyOddLengthMeansACopierHeader) {
    EXPECT_EQ(Make(0x10000).HeaderSize(), 0);
    EXPECT_EQ(Make(0x10200).HeaderSize(), 512);
    EXPECT_EQ(Make(0x10080).HeaderSize(), 512);
}

TEST_F(RomFileTest, FollowsAHeaderAddedMeanwhileButNotAnOddLength) {
    const RomFile rom = Make(0x10000);
    Make(0x10200);
    EXPECT_EQ(rom.Read().HeaderSize(), 512);
    // At opening, this length would mean a header of 512 bytes. Here the answer goes back to the 0
    // found when the file was opened.
    Make(0x10080);
    EXPECT_EQ(rom.Read().HeaderSize(), 0);
}

TEST_F(RomFileTest, TheWritesOfACommandLandTogetherOrNotAtAll) {
    // A header of 0x200 bytes and one bank of 0x8000, so 0x7FFF is the last offset and 0x8000 lies
    // just past it.
    const RomFile rom = Make(0x8200);
    const auto write_up_to = [&](PcOffset last) {
        rom.Edit([&](RomImage& image) {
            image.WriteByte(0, 0xAA);
            image.WriteByte(last, 0xBB);
        });
    };

    // The write at 0 succeeds in memory before the second one throws. The file must stay as it
    // was.
    EXPECT_THAT([&] { write_up_to(0x8000); },
                testing::ThrowsMessage<RomError>(testing::HasSubstr("my.game.smc")));
    EXPECT_EQ(Differences(Bytes(0x8200), ReadFile(path_)), "");

    write_up_to(0x7FFF);
    EXPECT_EQ(Differences(Bytes(0x8200), ReadFile(path_)), "000200: AA; 0081FF: BB");
}

TEST_F(RomFileTest, AnImageWhoseLengthLeftItsHeaderInDoubtIsNeverWritten) {
    // The length at opening decides: whole banks of 0x8000 bytes, or those plus 0x200, make the
    // header known. A later length does not change that verdict in either direction.
    const struct {
        int Opened, Now;
        bool Written;
        const char* Says;
    } cases[] = {
        {0x8000, 0x8000, true, ""},
        {0x8200, 0x8200, true, ""},
        {0x8000, 0x8001, true, ""},  // As a patch may leave it.
        {0x8001, 0x8001, false, "The image is 32769 bytes long: neither whole banks"},
        {0x8100, 0x8100, false, "and open it again."},
        {0x8001, 0x8000, false, "The image is 32768 bytes long now, but when it was opened it was neither"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Now);
        const RomFile rom = Make(test.Opened);
        WriteFile(path_, Bytes(test.Now));
        EXPECT_EQ(rom.HeaderIsKnown(), test.Written);
        const auto write = [&] { rom.Edit([](RomImage& image) { image.WriteByte(0, 0xAA); }); };
        if (test.Written) {
            write();
            EXPECT_EQ(ReadFile(path_).at(rom.HeaderSize()), 0xAA);
        } else {
            EXPECT_THAT(write, testing::ThrowsMessage<FileError>(testing::HasSubstr(test.Says)));
            // Replacing the whole file is refused too, although the new content is exactly one
            // bank long.
            EXPECT_THROW(rom.ReplaceFile(Bytes(0x8000)), FileError);
            EXPECT_EQ(ReadFile(path_), Bytes(test.Now));
        }
    }
}

TEST_F(RomFileTest, RefusesASideFileThatWouldBeTheImage) {
    const QString path = folder_.Path("game.IPS");
    WriteFile(path, Bytes(0x8000));
    EXPECT_THROW(RomFile(path).SideFile(".IPS"), FileError);
    EXPECT_EQ(RomFile(path).SideFile("_CRE.ttb"), folder_.Path("game_CRE.ttb"));
}

TEST(RomFile, NamesSideFilesWithoutTheExtension) {
    // The extension begins at the last dot of the file name. Dots in the folder do not count, as
    // the next case shows.
    EXPECT_EQ(RomFile("/a.b/my.game.smc").SideFile("_CRE.ttb"), "/a.b/my.game_CRE.ttb");
    EXPECT_EQ(RomFile("/a.b/game").SideFile(".IPS"), "/a.b/game.IPS");
}

TEST(RomFeatures, AreReadFromTheirMarks) {
    RomImage image(Bytes(0x120000));
    // The C2 at 0x11F323 is present from the start, yet TextEngineBank stays 0 until the second
    // group of bytes is written.
    for (const auto& [offset, byte] :
         {std::pair{0x204AC, 0x8F}, {0x20B60, 0xDF}, {0x11F323, 0xC2}, {0x7FD9, 1}}) {
        image.WriteByte(offset, byte);
    }
    RomFeatures features = IdentifyRom(image);
    EXPECT_EQ(features.PLMBank, 0x8F);
    EXPECT_EQ(features.ScrollPLMBank, 0xDF);
    EXPECT_FALSE(features.TextEngineBank || features.HasRoomVar || features.LacksMapPatch || IsPal(image));

    for (const auto& [offset, byte] :
         {std::pair{0x11F320, 0xBF}, {0x16B20, 0x20}, {0x82EA, 0xA2}, {0x7FD9, 2}}) {
        image.WriteByte(offset, byte);
    }
    features = IdentifyRom(image);
    EXPECT_EQ(features.TextEngineBank, 0xC2);
    EXPECT_TRUE(features.HasRoomVar && features.LacksMapPatch && IsPal(image));

    // The marks lie far beyond ten bytes. Such an image yields zero, not an error.
    EXPECT_EQ(IdentifyRom(RomImage(Bytes(10))).PLMBank, 0);
}

}  // namespace
}  // namespace telvo
