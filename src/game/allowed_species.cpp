#include "game/allowed_species.h"

#include "room/state_record.h"

namespace telvo {
namespace {

constexpr std::size_t kMostEntries = 100;

PcOffset EntryOffset(std::uint16_t pointer, std::size_t index) {
    return SnesToPc(kEnemySetBank, pointer) + int(index) * kStoredSize<AllowedSpeciesEntry>;
}

}  // namespace

AllowedSpeciesList ReadAllowedSpecies(const RomImage& image, std::uint16_t pointer) {
    AllowedSpeciesList list;
    while (pointer != 0 && list.size() < kMostEntries) {
        const PcOffset offset = EntryOffset(pointer, list.size());
        if (image.Word(offset) == AllowedSpeciesEntry::kEndWord) break;
        list.push_back(image.Read<AllowedSpeciesEntry>(offset));
    }
    return list;
}

void WriteAllowedSpecies(RomImage& image, std::uint16_t pointer, const AllowedSpeciesList& list) {
    // A list that was read only in part has no end word where this one ends, and must not get one.
    const bool keeps_length = ReadAllowedSpecies(image, pointer).size() == list.size();
    image.Write(EntryOffset(pointer, 0), list);
    if (!keeps_length) image.WriteWord(EntryOffset(pointer, list.size()), AllowedSpeciesEntry::kEndWord);
}

}  // namespace telvo
