#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "rom/rom_image.h"

namespace telvo {

/// A species whose graphics a room state loads, and the palette that they get.
struct AllowedSpeciesEntry {
    static constexpr std::uint16_t kEndWord = 0xFFFF;

    std::uint16_t Species = 0;
    std::uint16_t PaletteIndex = 0;

    static constexpr auto Fields(auto& self) { return std::tie(self.Species, self.PaletteIndex); }
    bool operator==(const AllowedSpeciesEntry&) const = default;
};

using AllowedSpeciesList = std::vector<AllowedSpeciesEntry>;

/// The list at a state's `EnemySetPointer`: empty for pointer 0, and 100 entries at most.
AllowedSpeciesList ReadAllowedSpecies(const RomImage& image, std::uint16_t pointer);

/// A list that is longer than the stored one covers whatever follows that.
void WriteAllowedSpecies(RomImage& image, std::uint16_t pointer, const AllowedSpeciesList& list);

}  // namespace telvo
