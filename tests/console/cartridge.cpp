/*
 * Runs the test cartridge in the emulator and turns what it leaves in work RAM into reports.
 * Clearing the waiting flag lets the cartridge go on; frames then run until it sets the flag
 * again, and its registers are read from fixed addresses. An order in RAM starts an entry, and
 * reports from outside the main loop go to the caller's function.
 */
#include "console/cartridge.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "base/error.h"
#include "base/files.h"
#include "rom/record.h"
#include "support/paths.h"

namespace telvo {
namespace {

// As in cartridge.s; bank $7F follows $7E in the work RAM.
constexpr int kMainLoop = 0x81A000;
constexpr int kWaiting = 0x10000;
constexpr int kReporter = 0x10002;
constexpr int kAccumulator = 0x10005;
constexpr int kStatus = 0x10007;
constexpr int kDataBank = 0x10008;
constexpr int kStack = 0x10009;
constexpr int kDirectPage = 0x1000B;
constexpr int kOrder = 0x10010;
constexpr int kStackPage = 0x1F00;

/// It shows neither low RAM nor the hardware, so code that forgets to choose its own bank fails.
constexpr std::uint8_t kCallersBank = 0xC3;
constexpr int kPatienceInFrames = 30;

}  // namespace

RomImage CartridgeImage() {
    return RomImage(ReadFile(BuildPath("tests/cartridge.smc")));
}

Cartridge::Cartridge(const RomImage& image) : emulator_(image.File()), booted_(NextReport()) {
    // The two fills leave out $1F00 to $1FFF, where the running cartridge has its stack, and end
    // before bank $7F with its reports.
    Write(0, Noise(kStackPage, 1));
    Write(0x2000, Noise(0xE000, 2));
}

void Cartridge::Run(Entry entry, std::uint8_t status, const std::function<void(const Report&)>& on_call) {
    // The cartridge is still waiting, so it sees the order only once `NextReport` releases it.
    Write(kOrder, Encode(entry, status, kCallersBank));
    Report report = NextReport();
    for (; report.Routine != kMainLoop; report = NextReport()) {
        ASSERT_TRUE(on_call) << "It calls the game at " << std::hex << report.Routine;
        on_call(report);
    }
    EXPECT_EQ(report.Stack, booted_.Stack);
    EXPECT_EQ(report.Status, status);
    EXPECT_EQ(report.DataBank, kCallersBank);
    EXPECT_EQ(report.DirectPage, booted_.DirectPage);
}

Bytes Cartridge::Read(int address, int length) {
    const auto bytes = emulator_.WorkRam().subspan(address, length);
    return Bytes(bytes.begin(), bytes.end());
}

std::uint16_t Cartridge::Word(int address) {
    return Decode<std::uint16_t>(emulator_.WorkRam(), address);
}

void Cartridge::Write(int address, ByteSpan bytes) {
    std::ranges::copy(bytes, emulator_.WorkRam().begin() + address);
}

Report Cartridge::NextReport() {
    const auto ram = emulator_.WorkRam();
    ram[kWaiting] = 0;
    for (int frame = 0; !ram[kWaiting]; ++frame) {
        if (frame == kPatienceInFrames) throw Error("The cartridge hangs.");
        emulator_.RunFrame();
    }
    // The stored address lies 3 past the reported one: 0x81A003 stands for the main loop at
    // 0x81A000.
    return {
        .Routine = (ram[kReporter + 2] << 16 | Word(kReporter)) - 3,
        .Accumulator = Word(kAccumulator),
        .Status = ram[kStatus],
        .DataBank = ram[kDataBank],
        .Stack = Word(kStack),
        .DirectPage = Word(kDirectPage),
    };
}

Bytes Noise(int length, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(length);
    // The remainder is 0 to 254, so the byte is 1 to 255. The same seed gives the same bytes
    // again, so tests can recompute them.
    for (std::uint8_t& byte : bytes) byte = std::uint8_t(1 + random() % 255);
    return bytes;
}

}  // namespace telvo
