/*
 * Runs the test room's code on the emulated console, with the test playing the game routines that
 * it calls. An image is patched for a chosen block of one room, and the cartridge stops at each
 * call, so that memory and registers can be checked and the routine's effects written by hand. One
 * test follows the order of calls, one the positions of camera and Samus, and one the colors.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/hex.h"
#include "console/cartridge.h"
#include "game/test_run.h"
#include "support/byte_checks.h"
#include "support/paths.h"

namespace telvo {
namespace {

constexpr int kLoadSaveSlot = 0x818085;
constexpr int kSetUpPicture = 0x8281DD;
constexpr int kSetUpSamus = 0x91E00D;
constexpr int kLoadRoom = 0x80A07B;
constexpr int kSetUpStatusBar = 0x809A79;
constexpr int kEnableFrameInterrupt = 0x80834B;
constexpr int kRunSamusCommand = 0x90F084;

/// Words of memory by their address.
using Words = std::map<int, int>;

/// A call of a game routine, and what must be ready for it.
struct ExpectedCall {
    int Routine;
    Words Ready;
};

/// The cartridge, patched to start in a room of Maridia that is three screens wide.
RomImage StartingAt(int column, int row) {
    const Room room{.Id = 0x7D1A3, .ScreensWide = 3, .ScreensHigh = 4};
    RomImage image = CartridgeImage();
    image.Write(room.Id, RoomHeaderRecord{.RoomIndex = 0x11, .Region = 4, .MapX = 0x22});
    // The third test expects this noise at $7E:C000 by the time `kSetUpSamus` is called.
    image.WriteBytes(SnesToPc(0x9A, 0x8000), Noise(0x200, 10));
    PatchTestRoom(image, ReadFile(SourcePath("files/TestRoom/quickmet.bin")), room, room.BlockAt(column, row),
                  {});
    return image;
}

void ExpectWords(Cartridge& cartridge, const Words& words) {
    for (const auto& [address, word] : words) {
        EXPECT_EQ(PadHex(cartridge.Word(address), 4), PadHex(word, 4)) << "at $" << std::hex << address;
    }
}

TEST(TestRoomCode, CallsTheGameInOrderWithWhatEachRoutineNeeds) {
    // Words may overlap: 0x0001 at $84 and 0x0100 at $85 together mean the bytes 01 00 01.
    std::vector<ExpectedCall> expected = {
        {kLoadSaveSlot, {{0x0952, 0}}},
        {0x80858C, {{0x09EC, 0xD1A3}, {0x0998, 6}, {0x079F, 4}}},
        {kSetUpPicture, {{0x84, 0x0001}, {0x85, 0x0100}}},
        {kSetUpSamus},
        {kLoadRoom,
         {{0x079B, 0xD1A3},
          {0x078D, 0x09EC},
          {0x078F, 0},
          {0x0911, 0x200},
          {0x091D, 0x200},
          {0x0915, 0x100},
          {0x091F, 0x100},
          {0x0AF6, 0x250},
          {0x0B10, 0x250},
          {0x0AFA, 0x128},
          {0x0B14, 0x128},
          {0xB1, 0},
          {0xB3, 0},
          {0x05F7, 0},
          {0x1E75, 1}}},
        {kSetUpStatusBar},
        {kEnableFrameInterrupt, {{0x0723, 1}, {0x0725, 1}}},
        {0x868000},
        {0x8483AD},
        {0x8DC4C2},
        {0x888288},
        {0x878000},
        {0x908E0F},
    };
    // Seven rounds of two calls, with the word at $0DA0 counting down from 6 to 0.
    for (int step = 6; step >= 0; --step) {
        expected.push_back({0xA08CD7, {{0x0DA0, step}}});
        expected.push_back({0x808338, {{0x0998, 6}}});
    }
    expected.push_back({kRunSamusCommand, {{0x0998, 7}}});

    // Blocks are 16 pixels and screens 256. Column 37 gives x = 0x250 and the camera 0x200; row 19
    // gives 0x130, less 8 for Samus at 0x128, and the camera 0x100.
    Cartridge cartridge(StartingAt(37, 19));
    std::size_t calls = 0;
    cartridge.Run(Entry::TestRoom, 0xF7, [&](const Report& call) {
        SCOPED_TRACE(qPrintable("In the call of " + Hex(call.Routine)));
        // `at` throws when there are more calls than expected; the count after the run finds too
        // few.
        const ExpectedCall& next = expected.at(calls++);
        EXPECT_EQ(Hex(call.Routine), Hex(next.Routine));
        // The entry starts with 8-bit registers, as 0xF7 has both bits set, so the code must widen
        // them itself.
        EXPECT_EQ(call.Status & kNarrowRegisters, 0);
        ExpectWords(cartridge, next.Ready);

        if (call.Routine == kLoadSaveSlot) {
            EXPECT_EQ(call.Accumulator, 0);
            // The next call expects the room's address at $09EC again, so the door must be written
            // after the slot is loaded.
            cartridge.Write(0x09EC, Noise(12, 11));  // The slot covers the door's place.
        } else if (call.Routine == kLoadRoom) {
            // A3 D1 is the low word of the room's address. In 02 01 stand the screen's column and
            // row, 37 / 16 and 19 / 16.
            EXPECT_EQ(HexText(cartridge.Read(0x09EC, 12)), "A3 D1 00 00 00 00 02 01 00 80 00 00");
        } else if (call.Routine == kRunSamusCommand) {
            EXPECT_EQ(call.Accumulator, 9);
        }
    });
    EXPECT_EQ(calls, expected.size());
}

TEST(TestRoomCode, LeavesRoomCameraAndSamusWhereTheEditorAsked) {
    const struct {
        int Column, Row;
        int CameraX, CameraY, SamusX, SamusY;
    } cases[] = {
        {12, 34, 0x000, 0x200, 0x0C0, 0x218},
        {47, 48, 0x200, 0x300, 0x2F0, 0x2F8},  // In a screen's top row she is above the camera.
    };
    for (const auto& [column, row, camera_x, camera_y, samus_x, samus_y] : cases) {
        Cartridge cartridge(StartingAt(column, row));
        // The function does nothing but must be given, since `Run` fails at the first game call
        // without one.
        cartridge.Run(Entry::TestRoom, 0x04, [](const Report&) {});
        ExpectWords(cartridge, {{0x0998, 7}, {0x079B, 0xD1A3}, {0x079F, 4}});
        ExpectWords(cartridge,
                    {{0x0911, camera_x}, {0x091D, camera_x}, {0x0915, camera_y}, {0x091F, camera_y}});
        ExpectWords(cartridge, {{0x0AF6, samus_x}, {0x0B10, samus_x}, {0x0AFA, samus_y}, {0x0B14, samus_y}});
    }
}

TEST(TestRoomCode, ShowsTheRoomsColorsWithThoseOfSamus) {
    const Bytes samus = Noise(0x20, 12);
    const Bytes room = Noise(0x200, 13);
    Bytes both = room;
    // Samus has the 0x20 bytes from 0x180 on; the rest belongs to the room.
    std::ranges::copy(samus, both.begin() + 0x180);

    Cartridge cartridge(StartingAt(0, 0));
    cartridge.Run(Entry::TestRoom, 0x04, [&](const Report& call) {
        if (call.Routine == kSetUpSamus) {
            EXPECT_EQ(Differences(Noise(0x200, 10), cartridge.Read(0xC000, 0x200)), "");
            cartridge.Write(0xC180, samus);
        } else if (call.Routine == kLoadRoom) {
            // This also covers the place of Samus's colors at $C380, so the code must bring them
            // back from $C180.
            cartridge.Write(0xC200, room);
        } else if (call.Routine == kRunSamusCommand) {
            EXPECT_EQ(Differences(both, cartridge.Read(0xC000, 0x200)), "");
        }
    });
    // Both copies, at $C000 and at $C200, must end up the same.
    EXPECT_EQ(Differences(both, cartridge.Read(0xC200, 0x200)), "");
}

}  // namespace
}  // namespace telvo
