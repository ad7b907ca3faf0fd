#pragma once

#include <cstdint>
#include <functional>

#include "base/bytes.h"
#include "console/emulator.h"
#include "rom/rom_image.h"

namespace telvo {

/// The test cartridge as it is assembled, for the editor to patch.
RomImage CartridgeImage();

/// The editor's code that the cartridge can call.
enum class Entry : std::uint16_t { TestRoom, PackMap, UnpackMap };

/// The bits of the status register that make A, X and Y 8 bits wide.
inline constexpr std::uint8_t kNarrowRegisters = 0x30;

/// Where the cartridge has stopped, and with what in its registers.
struct Report {
    int Routine = 0;  ///< Its address, with the bank.
    std::uint16_t Accumulator = 0;
    std::uint8_t Status = 0;
    std::uint8_t DataBank = 0;
    std::uint16_t Stack = 0;
    std::uint16_t DirectPage = 0;
};

/// The test cartridge (cartridge.s), running.
class Cartridge {
public:
    /// Boots as far as the main loop. Memory is then full of `Noise`.
    explicit Cartridge(const RomImage& image);

    /// Calls an entry, and expects it to return with the stack, the status, the data bank and the direct
    /// page intact.
    /// `on_call` plays the part of each game routine that it calls.
    void Run(Entry entry, std::uint8_t status, const std::function<void(const Report&)>& on_call = {});

    /// The work RAM, from $7E:0000.
    Bytes Read(int address, int length);
    std::uint16_t Word(int address);
    void Write(int address, ByteSpan bytes);

private:
    /// Throws `Error` when the cartridge hangs.
    Report NextReport();

    Emulator emulator_;
    Report booted_;
};

/// Bytes without a pattern, none of them zero.
Bytes Noise(int length, unsigned seed);

}  // namespace telvo
