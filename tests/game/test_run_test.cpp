/*
 * Checks the pieces of a test run by listing the bytes that differ from a known filler.
 * PatchTestRoom puts code into a copy of the image and sets the start position in it from the
 * cursor's block, RoomForTestRun supplies music, and TestSaveFile fills a template with option
 * words, the room's condition and a checksum.
 */
#include "game/test_run.h"

#include <algorithm>
#include <cstdint>

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "support/byte_checks.h"
#include "support/paths.h"

namespace telvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kImageSize = 0x100000;
constexpr std::uint8_t kFiller = 0x55;

Room TwoScreensWide() {
    return {.Id = 0x791F8, .ScreensWide = 2, .ScreensHigh = 3};
}

/// What patching changes, with the shortest code that will do.
QString Patched(int cursor_block, const TestRoomOptions& options) {
    const Bytes before(kImageSize, kFiller);
    // The last word patched into the code ends at 0x59AD2, which is 0xB0 past its start at
    // 0x59A22, so 0xB1 bytes are the least that will do. Only the first differs from the filler
    // and marks where the code lands.
    Bytes code(0xB1, kFiller);
    code.front() = 0x4C;
    RomImage copy(before);
    PatchTestRoom(copy, code, TwoScreensWide(), cursor_block, options);
    return Differences(before, copy.File());
}

TEST(TestRun, PatchesTheCopyToStartAtTheCursor) {
    TestRoomOptions options;
    options.Words[8] = 0x00FF;  // Only FFFF switches damage off.
    // The room is 32 blocks wide, so block 1100 is column 12 of row 34, at pixel (192, 544). That
    // is screen 0 across and 2 down (00 02), with C0 left over across and 20 down, which is stored
    // 8 less, as 18.
    EXPECT_EQ(Patched(1100, options),
              "000004: 00; 009154: EA EA; 0102C3: 80 1E; 010366: 6B; 059A22: 4C; "
              "059A85: C0 00; 059A8B: 18 00; 059ACB: F8 91; 059AD1: 00 02");

    options.Words[8] = 0xFFFF;
    options.Words[9] = 0x12FE;
    // Block 17 is column 1 of the second screen in row 0, and a height of 0 less 8 wraps to FFF8.
    // The low byte of word 9 goes to 000004.
    EXPECT_EQ(Patched(17, options),
              "000004: FE; 009154: EA EA; 0102C3: 80 1E; 010366: 6B; 059A22: 4C; "
              "059A85: 10 00; 059A8B: F8 FF; 059ACB: F8 91; 059AD1: 01 00; "
              "085DF1: A9; 086889: A9; 086AEA: A9; 0875F3: A9");
}

TEST(TestRun, StartsMusicOnlyWhereTheStateWouldNot) {
    Room room;
    EXPECT_EQ(RoomForTestRun(room).CurrentState.MusicControl, 5);
    room.CurrentState.MusicControl = 3;
    EXPECT_EQ(RoomForTestRun(room), room);
}

TEST(TestRun, SaveFileCarriesTheOptionsAndTheirChecksum) {
    // 792 of the slot's words stay 5555, and with the 22 that are written they sum to 1696.
    const Bytes blank(0x2000, kFiller);
    const TestRoomOptions options{{0x05DB, 0x0190, 0x00E6, 0x0032, 0x0014, 0xF32F, 0x100B, 0xFFFF}};
    const Bytes save = TestSaveFile(blank, TwoScreensWide(), options);
    // The checksum 1696 is the sum of the words modulo 0x10000. It is stored at both ends of the
    // file, each time with its complement E969.
    EXPECT_EQ(Differences(blank, save),
              "000000: 96 16; 000008: 69 E9; 000010: 2F F3 2F F3 0B 10 0B 10; "
              "000030: DB 05 DB 05 E6 00 E6 00 32 00 32 00 14 00 14 00; 000042: 90 01 90 01; "
              "000048: 00 00 00 00 00 00 00 00; 000158: FF FF FF FF FF FF FF FF; "
              "001FF0: 96 16; 001FF8: 69 E9");
}

TEST(TestRun, SaveFileMakesTheStateApplyAndKeepsSamusAlive) {
    const struct {
        StateCondition Condition;
        const char* Slot;
        int Checksum;
    } cases[] = {
        {{TestCode::Morph, 0x15}, "000030: 63; 000032: 63", 0x00C6},
        {{TestCode::Events, 0x15}, "000030: 63; 000032: 63; 000072: 20", 0x00E6},
        {{TestCode::Bosses, 0x05}, "000030: 63; 000032: 63; 00007B: 05", 0x05C6},
    };
    // With all options zero, energy becomes 99 (63). Event 0x15 is bit 5 of the third event byte,
    // so 20 at 0x72. The boss bits go in whole at 0x78 plus the region, 0x7B.
    for (const auto& [condition, slot, checksum] : cases) {
        Room room = TwoScreensWide();
        room.Header.Region = 3;
        room.Condition = condition;
        Bytes save = TestSaveFile(Bytes(0x2000), room, {});
        EXPECT_EQ(Decode<std::uint16_t>(save), checksum);

        // Cuts off both copies of the checksum, checked above, so that just the slot's own data is
        // compared.
        save.resize(0x1FF0);
        std::fill_n(save.begin(), 0x10, 0);
        EXPECT_EQ(Differences(Bytes(0x1FF0), save), slot);
    }

    // The event's byte keeps none of the template's other events.
    Room room = TwoScreensWide();
    room.Condition = {TestCode::Events, 0x15};
    EXPECT_EQ(TestSaveFile(Bytes(0x2000, 0xFF), room, {})[0x72], 0x20);
}

TEST(TestRun, ShippedTemplateIsANewGame) {
    const Bytes shipped = ReadFile(SourcePath("files/TestRoom/quickmet.srm"));
    ASSERT_EQ(shipped.size(), 0x2000);
    EXPECT_EQ(Differences(Bytes(0x2000), shipped),
              "000019: 08; 00001B: 04; 00001D: 02; 00001F: 01 40; 000022: 80; 000025: 80; 000027: 40; "
              "000029: 20 20; 00002C: 10; 00002E: 01; 000054: 01; 000056: 01; 000164: 05");
}

TEST(TestRun, RefusesWhatItCannotUse) {
    RomImage copy{Bytes(kImageSize)};
    EXPECT_THAT([&] { PatchTestRoom(copy, Bytes(0xB0), TwoScreensWide(), 0, {}); },
                ThrowsMessage<Error>(HasSubstr("quickmet.bin is too short")));
    EXPECT_THAT([&] { TestSaveFile(Bytes(0x1FFF), TwoScreensWide(), {}); },
                ThrowsMessage<Error>(HasSubstr("quickmet.srm is too short")));
    EXPECT_THROW(PatchTestRoom(copy, Bytes(0xB1), Room{}, 0, {}), Error);
    // All refusals come before the first write.
    EXPECT_EQ(Differences(Bytes(kImageSize), copy.File()), "");
}

}  // namespace
}  // namespace telvo
