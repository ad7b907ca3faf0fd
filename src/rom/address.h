#pragma once

#include <cstdint>
#include <tuple>

#include <QStringView>

namespace telvo {

/// A position in the image, counted as if it had no copier header.
using PcOffset = std::int32_t;

/// How much of the image one bank shows, in the upper half of its addresses.
inline constexpr int kBankSize = 0x8000;

/// A LoROM address. As a record it is the game's 24-bit pointer.
struct SnesAddress {
    std::uint8_t Bank = 0;
    std::uint16_t Address = 0;

    static constexpr auto Fields(auto& self) { return std::tie(self.Address, self.Bank); }
    bool operator==(const SnesAddress&) const = default;
};

/// Whether a 16-bit pointer leads into the image. The game uses smaller values as flags or for "none".
constexpr bool PointsIntoRom(std::uint16_t pointer) {
    return pointer >= 0x8000;
}

/// Banks below $80 mirror those above, and the lower half of a bank is taken as its upper half.
constexpr PcOffset SnesToPc(SnesAddress address) {
    return (address.Bank & 0x7F) * kBankSize + (address.Address & 0x7FFF);
}

constexpr PcOffset SnesToPc(std::uint8_t bank, std::uint16_t address) {
    return SnesToPc({bank, address});
}

/// The address of an offset, in a bank from $80 up.
constexpr SnesAddress PcToSnes(PcOffset offset) {
    return {std::uint8_t(offset / kBankSize | 0x80), std::uint16_t(offset | 0x8000)};
}

/// The offset just after the bank that holds `offset`.
constexpr PcOffset BankEnd(PcOffset offset) {
    return (offset / kBankSize + 1) * kBankSize;
}

/// Reads six hexadecimal digits, the bank first.
SnesAddress ParseSnesHex(QStringView digits);

}  // namespace telvo
