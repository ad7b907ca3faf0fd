#include "rom/rom_features.h"

namespace telvo {
namespace {

constexpr PcOffset kCountry = 0x7FD9;           // $80:FFD9
constexpr PcOffset kMapPatchMark = 0x82EA;      // $81:82EA, an LDX in the game's own routine
constexpr PcOffset kRoomVarMark = 0x16B20;      // $82:EB20, a JSR with the patch
constexpr PcOffset kPLMBank = 0x204AC;          // $84:84AC
constexpr PcOffset kScrollPLMBank = 0x20B60;    // $84:8B60
constexpr PcOffset kTextEngineMark = 0x11F320;  // $A3:F320, a long LDA with the engine
constexpr PcOffset kTextEngineBank = 0x11F323;  // $A3:F323, the bank of that LDA

}  // namespace

RomFeatures IdentifyRom(const RomImage& image) {
    const bool has_text_engine = image.ByteOrZero(kTextEngineMark) == 0xBF;
    return {
        .PLMBank = image.ByteOrZero(kPLMBank),
        .ScrollPLMBank = image.ByteOrZero(kScrollPLMBank),
        .TextEngineBank = has_text_engine ? image.ByteOrZero(kTextEngineBank) : std::uint8_t(0),
        .HasRoomVar = image.ByteOrZero(kRoomVarMark) == 0x20,
        .LacksMapPatch = image.ByteOrZero(kMapPatchMark) == 0xA2,
    };
}

bool IsPal(const RomImage& image) {
    return image.ByteOrZero(kCountry) >= 2;
}

}  // namespace telvo
