#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "rom/rom_image.h"

namespace telvo {

/// A PLM's type is the address of its header.
struct PlmHeader {
    std::uint16_t SetupPointer = 0;
    std::uint16_t InstructionListPointer = 0;

    static constexpr auto Fields(auto& self) {
        return std::tie(self.SetupPointer, self.InstructionListPointer);
    }
};

/// Headers, setup routines and instruction lists all lie in one bank.
constexpr PcOffset PlmOffset(std::uint16_t pointer) {
    return SnesToPc(0x84, pointer);
}

/// The instructions that run when an item is picked up, as far as they can be edited.
struct ItemPlmRecord {
    PcOffset Offset = 0;
    /// Whether one more instruction stands between the music and the type, as it does for the suits.
    bool HasLateType = false;
    std::uint8_t Music = 0;
    std::uint8_t Type = 0;  ///< The low byte of the instruction that hands the item over.
    std::uint16_t Value = 0;
};

/// What the game's tables say about one PLM type.
struct PlmType {
    PcOffset SetupOffset = 0;
    PcOffset InstructionListOffset = 0;
    std::optional<std::uint8_t> DoorCapHits;  ///< Only green and red door caps count hits.
    std::optional<ItemPlmRecord> Item;

    /// A record that is found from any other list belongs to the item that happens to follow it.
    bool OwnsItemRecord() const;
};

PlmType ReadPlmType(const RomImage& image, std::uint16_t type);
void WriteDoorCapHits(RomImage& image, const PlmType& type, std::uint8_t hits);
void WriteItemPlmRecord(RomImage& image, const ItemPlmRecord& item);

}  // namespace telvo
