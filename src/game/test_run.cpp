/*
 * Prepares a test run of a single room. PatchTestRoom changes a copy of the game so that it starts
 * at the cursor's block, TestSaveFile fills a save file's first slot with the chosen equipment,
 * and RoomForTestRun adjusts the room's music. Order matters in both of the larger steps: the
 * start values lie inside the test-room code and must follow it, and the checksums must come after
 * every change to the slot.
 */
#include "game/test_run.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

#include "base/error.h"
#include "rom/record.h"

namespace telvo {
namespace {

constexpr std::uint8_t kMusicUnchanged = 0x00;
constexpr std::uint8_t kFirstSong = 0x05;

// The game's code.
constexpr PcOffset kDebugMode = 0x00004;         // $80:8004
constexpr PcOffset kMenuBranch = 0x09154;        // $81:9154
constexpr PcOffset kPictureSetUpEnd = 0x102C3;   // $82:82C3
constexpr PcOffset kStandardTilesEnd = 0x10366;  // $82:8366
constexpr PcOffset kDamageChecks[] = {
    0x85DF1,  // $90:DDF1
    0x86889,  // $90:E889
    0x86AEA,  // $90:EAEA
    0x875F3,  // $90:F5F3
};

constexpr std::uint8_t kBra = 0x80;
constexpr std::uint8_t kLdaImmediate = 0xA9;
constexpr std::uint8_t kNop = 0xEA;
constexpr std::uint8_t kRtl = 0x6B;

// The test-room code and the start values within it (assets/console/test_room.s).
constexpr PcOffset kTestRoomCode = 0x59A22;  // $8B:9A22
constexpr PcOffset kStartX = 0x59A85;        // $8B:9A85
constexpr PcOffset kStartY = 0x59A8B;        // $8B:9A8B
constexpr PcOffset kStartRoom = 0x59ACB;     // $8B:9ACB
constexpr PcOffset kStartScreenX = 0x59AD1;  // $8B:9AD1
constexpr PcOffset kStartScreenY = 0x59AD2;  // $8B:9AD2
// Reaches just past the last start value, $9AD2 + 1 - $9A22 = 177 bytes, so that all five values
// land within the code.
constexpr int kShortestCode = kStartScreenY + 1 - kTestRoomCode;

// The save file and its first slot.
constexpr int kSaveFileSize = 0x2000;
// Each checksum has its complement 8 bytes further on. All four words lie outside the slot, so
// writing them does not change the sum.
constexpr int kChecksums[] = {0x0000, 0x1FF0};
constexpr int kComplementDistance = 8;
constexpr int kSlot = 0x10;
constexpr int kSlotWords = 814;
constexpr int kGameTime = 0x48;
constexpr int kEventBits = 0x70;
constexpr int kBossBits = 0x78;
constexpr std::uint16_t kNewGameEnergy = 99;

/// An option's words in the save file. Most come in pairs: what Samus has now, and what she has found.
struct SavedOption {
    TestRoomOption Option;
    int Offset;
    int Words = 2;
};

constexpr SavedOption kSavedOptions[] = {
    {TestRoomOption::Equipment, 0x10},
    {TestRoomOption::Beams, 0x14},
    {TestRoomOption::Energy, 0x30},
    {TestRoomOption::Missiles, 0x34},
    {TestRoomOption::SuperMissiles, 0x38},
    {TestRoomOption::PowerBombs, 0x3C},
    {TestRoomOption::ReserveEnergy, 0x42},
    {TestRoomOption::RevealMaps, 0x158, 4},  // A byte for each area's map station.
};

void WriteTestRoomPatch(RomImage& copy, const TestRoomOptions& options) {
    // The set-up of the picture runs on into the loading of the standard tiles, and returns far.
    copy.WriteBytes(kPictureSetUpEnd, Bytes{kBra, 0x1E});
    copy.WriteByte(kStandardTilesEnd, kRtl);
    // With the branch replaced by two NOPs, execution runs straight on.
    copy.WriteBytes(kMenuBranch, Bytes{kNop, kNop});

    if (options[TestRoomOption::AvoidDamage] == TestRoomOptions::kOn) {
        // Only the opcode changes. The bytes after it stay and are loaded as a constant, so the
        // result no longer depends on memory.
        for (const PcOffset check : kDamageChecks) copy.WriteByte(check, kLdaImmediate);
    }
    // Only the low byte is stored, so kOn becomes $FF.
    copy.WriteByte(kDebugMode, std::uint8_t(options[TestRoomOption::DebugMode]));
}

// Splits the block's index into a screen and a position within that screen. With 16-block screens,
// 16-pixel blocks and a room 32 blocks wide, block 700 is column 28, row 21: screen 1, 1 with X =
// 12 * 16 = 192 and Y = 5 * 16 - 8 = 72.
void WriteTestRoomStart(RomImage& copy, const Room& room, int cursor_block) {
    const int column = cursor_block % room.RoomWidthBlocks();
    const int row = cursor_block / room.RoomWidthBlocks();
    copy.WriteWord(kStartX, std::uint16_t(column % kScreenBlocks * kBlockPixels));
    copy.WriteWord(kStartY, std::uint16_t(row % kScreenBlocks * kBlockPixels - kBlockPixels / 2));
    copy.WriteWord(kStartRoom, std::uint16_t(room.Id));
    copy.WriteByte(kStartScreenX, std::uint8_t(column / kScreenBlocks));
    copy.WriteByte(kStartScreenY, std::uint8_t(row / kScreenBlocks));
}

void FillWords(Bytes& save, int offset, int count, std::uint16_t word) {
    for (int i = 0; i < count; ++i) std::ranges::copy(Encode(word), save.begin() + offset + 2 * i);
}

// Sets what the room state's condition tests for; other kinds of condition change nothing. Event
// 10 sets byte $71 to 4, which replaces the whole byte and so clears the other seven events in it.
// A boss argument is already a byte of bits and is stored as it is, in the byte of the room's
// region.
void MakeConditionTrue(Bytes& save, const Room& room) {
    const auto [code, argument] = room.Condition;
    if (code == TestCode::Events) save[kEventBits + argument / 8] = std::uint8_t(1 << argument % 8);
    if (code == TestCode::Bosses) save[kBossBits + room.Header.Region] = argument;
}

void WriteChecksums(Bytes& save) {
    const auto words = Decode<std::array<std::uint16_t, kSlotWords>>(save, kSlot);
    // The int total of 814 words cannot overflow, and the cast keeps its low 16 bits.
    const auto sum = std::uint16_t(std::accumulate(words.begin(), words.end(), 0));
    for (const int checksum : kChecksums) {
        FillWords(save, checksum, 1, sum);
        FillWords(save, checksum + kComplementDistance, 1, std::uint16_t(~sum));
    }
}

}  // namespace

Room RoomForTestRun(Room room) {
    // A test run has no earlier room whose song could play on. The room is passed by value, so the
    // caller's own keeps its setting.
    if (room.CurrentState.MusicControl == kMusicUnchanged) room.CurrentState.MusicControl = kFirstSong;
    return room;
}

void PatchTestRoom(RomImage& copy, ByteSpan code, const Room& room, int cursor_block,
                   const TestRoomOptions& options) {
    if (code.size() < kShortestCode) throw Error("quickmet.bin is too short to be the test-room code.");
    // The start position is found by dividing by the room's width, so a width of zero has to be
    // stopped here.
    if (room.ScreensWide == 0) throw Error("A room without a width cannot be tested.");

    WriteTestRoomPatch(copy, options);
    copy.WriteBytes(kTestRoomCode, code);
    WriteTestRoomStart(copy, room, cursor_block);
}

Bytes TestSaveFile(Bytes save_template, const Room& room, TestRoomOptions options) {
    if (save_template.size() < kSaveFileSize) throw Error("quickmet.srm is too short to be a save file.");
    if (options[TestRoomOption::Energy] == 0) options[TestRoomOption::Energy] = kNewGameEnergy;

    Bytes save = std::move(save_template);
    // The same word goes into both halves of a pair, so 10 missiles become 10 out of 10. For the
    // maps, kOn sets all eight bytes to $FF.
    for (const auto& [option, offset, words] : kSavedOptions) FillWords(save, offset, words, options[option]);
    FillWords(save, kGameTime, 4, 0);
    MakeConditionTrue(save, room);
    WriteChecksums(save);
    return save;
}

}  // namespace telvo
