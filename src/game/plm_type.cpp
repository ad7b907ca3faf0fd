/*
 * Follows a PLM type's header to its setup routine and instruction list, and picks out the values
 * there that can be edited. ReadPlmType keeps the offsets it found, and the two write functions
 * put values back at those offsets without searching again. What they are given must therefore
 * come from a read of an image with the same layout.
 */
#include "game/plm_type.h"

namespace telvo {
namespace {

constexpr std::uint16_t kFirstCountingDoorCap = 0xC872;
constexpr std::uint16_t kLastCountingDoorCap = 0xC89C;
constexpr PcOffset kFirstItemList = 0x26099;  // $84:E099
constexpr PcOffset kLastItemList = 0x26E0D;   // $84:EE0D

// Positions in an instruction list.
constexpr int kDoorCapHits = 20;
constexpr int kLastItemRecordStart = 50;

/// The instructions "mark the item as taken" and "play music", with which every item record begins.
constexpr std::uint32_t kItemMarker = 0x8BDD8899;
constexpr std::uint8_t kLateTypeMark = 0x9D;

// Positions in an item record.
constexpr int kMusic = 4;
constexpr int kAfterMusic = 5;

// The type lies at byte 5 of the record and the value at byte 7; a late type moves them to bytes 7
// and 9.
PcOffset TypeOffset(const ItemPlmRecord& item) {
    return item.Offset + kAfterMusic + (item.HasLateType ? 2 : 0);
}

PcOffset ValueOffset(const ItemPlmRecord& item) {
    return TypeOffset(item) + 2;
}

// Tries 51 starting positions byte by byte and takes the first match. The search does not stop at
// the end of the list, so it can reach a record that belongs to a later one.
std::optional<ItemPlmRecord> FindItemRecord(const RomImage& image, PcOffset list) {
    for (PcOffset offset = list; offset <= list + kLastItemRecordStart; ++offset) {
        if (image.Read<std::uint32_t>(offset) != kItemMarker) continue;
        ItemPlmRecord item{.Offset = offset,
                           .HasLateType = image.Byte(offset + kAfterMusic) == kLateTypeMark,
                           .Music = image.Byte(offset + kMusic)};
        // TypeOffset and ValueOffset depend on HasLateType, so that has to be set before these
        // reads.
        item.Type = image.Byte(TypeOffset(item));
        item.Value = image.Word(ValueOffset(item));
        return item;
    }
    return {};
}

}  // namespace

bool PlmType::OwnsItemRecord() const {
    return InstructionListOffset >= kFirstItemList && InstructionListOffset <= kLastItemList;
}

PlmType ReadPlmType(const RomImage& image, std::uint16_t type) {
    const auto header = image.Read<PlmHeader>(PlmOffset(type));
    PlmType found;
    found.SetupOffset = PlmOffset(header.SetupPointer);
    found.InstructionListOffset = PlmOffset(header.InstructionListPointer);
    if (type >= kFirstCountingDoorCap && type <= kLastCountingDoorCap) {
        found.DoorCapHits = image.Byte(found.InstructionListOffset + kDoorCapHits);
    }
    found.Item = FindItemRecord(image, found.InstructionListOffset);
    return found;
}

// Call this only for a type whose DoorCapHits is set; in any other list byte 20 means something
// else.
void WriteDoorCapHits(RomImage& image, const PlmType& type, std::uint8_t hits) {
    image.WriteByte(type.InstructionListOffset + kDoorCapHits, hits);
}

void WriteItemPlmRecord(RomImage& image, const ItemPlmRecord& item) {
    image.WriteByte(item.Offset + kMusic, item.Music);
    image.WriteByte(TypeOffset(item), item.Type);
    image.WriteWord(ValueOffset(item), item.Value);
}

}  // namespace telvo
