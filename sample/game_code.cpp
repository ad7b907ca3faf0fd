#include <cstdint>

#include "free_space.h"
#include "room/room_header.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr PcOffset kTitle = 0x7FC0;           // $80:FFC0
constexpr PcOffset kCartridgeFacts = 0x7FD5;  // $80:FFD5
constexpr PcOffset kMapRoutine = 0x82EA;      // $81:82EA
constexpr PcOffset kPLMBank = 0x204AC;        // $84:84AC
constexpr PcOffset kScrollPLMBank = 0x20B60;  // $84:8B60

}  // namespace

/// The cartridge's header, and the bytes of the game's code by which the editor identifies an image.
void AddGameCode(RomImage& image) {
    PlaceBytes(image, kTitle, ToBytes("TELVO SAMPLE IMAGE   "));
    // Fast LoROM, battery, 4 MB of addresses, 8 KB of saved games, NTSC.
    PlaceBytes(image, kCartridgeFacts, Bytes{0x30, 0x02, 0x0C, 0x03, 0x00});
    Place(image, kMapRoutine, std::uint8_t(0xA2));
    Place(image, kPLMBank, kRoomBank);
    Place(image, kScrollPLMBank, kRoomBank);
}

}  // namespace telvo::sample
