#pragma once

#include <array>
#include <cstdint>
#include <tuple>

#include <QString>

#include "rom/rom_image.h"

namespace telvo {

/// What all enemies of one species have in common.
struct EnemyDna {
    std::uint16_t GfxByteCount = 0;
    std::uint16_t PalettePointer = 0;
    std::uint16_t HP = 0;
    std::uint16_t Damage = 0;
    std::uint16_t EnemyWidth = 0;
    std::uint16_t EnemyHeight = 0;
    std::uint8_t PaletteBank = 0;  ///< The species' code lies in this bank too.
    std::uint8_t HurtFlash = 0;
    std::uint16_t Sound = 0;
    std::uint16_t Unknown10 = 0;
    std::uint16_t InitiationAI = 0;
    std::uint16_t EnemyParts = 0;
    std::uint16_t Unknown16 = 0;
    std::uint16_t RunningAI = 0;
    std::uint16_t GrappleAI = 0;
    std::uint16_t Shot2AI = 0;
    std::uint16_t FrozenAI = 0;
    std::uint16_t XRayAI = 0;
    std::uint16_t DeathAnim = 0;
    std::uint16_t Unknown24 = 0;
    std::uint16_t Unknown26 = 0;
    std::uint16_t PowerBombAI = 0;
    std::uint16_t Unknown2A = 0;
    std::uint16_t Unknown2C = 0;
    std::uint16_t Unknown2E = 0;
    std::uint16_t TouchAI = 0;
    std::uint16_t ShotAI = 0;
    std::uint16_t Unknown34 = 0;
    SnesAddress EnemyTiles;
    std::uint8_t Layer = 0;
    /// These three lead to a `SpeciesTableOffset`.
    std::uint16_t ItemDropPointer = 0;
    std::uint16_t VulnerablePointer = 0;
    std::uint16_t NamePointer = 0;  ///< 0 for a species without a name.

    static constexpr auto Fields(auto& self) {
        return std::tie(self.GfxByteCount, self.PalettePointer, self.HP, self.Damage, self.EnemyWidth,
                        self.EnemyHeight, self.PaletteBank, self.HurtFlash, self.Sound, self.Unknown10,
                        self.InitiationAI, self.EnemyParts, self.Unknown16, self.RunningAI, self.GrappleAI,
                        self.Shot2AI, self.FrozenAI, self.XRayAI, self.DeathAnim, self.Unknown24,
                        self.Unknown26, self.PowerBombAI, self.Unknown2A, self.Unknown2C, self.Unknown2E,
                        self.TouchAI, self.ShotAI, self.Unknown34, self.EnemyTiles, self.Layer,
                        self.ItemDropPointer, self.VulnerablePointer, self.NamePointer);
    }
};
static_assert(kStoredSize<EnemyDna> == 64);

/// The chance of each thing that an enemy can leave behind.
using ItemDropTable = std::array<std::uint8_t, 6>;
/// How a species reacts to each weapon.
using VulnerabilityTable = std::array<std::uint8_t, 22>;

inline constexpr int kEnemyNameLength = 10;

/// A species' id is the address of its `EnemyDna`.
constexpr PcOffset SpeciesOffset(std::uint16_t species) {
    return SnesToPc(0xA0, species);
}

/// Where a name, an `ItemDropTable` or a `VulnerabilityTable` lies.
constexpr PcOffset SpeciesTableOffset(std::uint16_t pointer) {
    return SnesToPc(0xB4, pointer);
}

/// The name that a record points to, without the blanks that fill it up.
QString ReadEnemyName(const RomImage& image, const EnemyDna& dna);

/// Writes the record, and the name if the record has a place for one.
void WriteSpecies(RomImage& image, std::uint16_t species, const EnemyDna& dna, const QString& name);

}  // namespace telvo
