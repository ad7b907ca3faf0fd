/*
 * Builds a record for each species from random draws seeded with its number, so one species'
 * values do not depend on another's. Palettes go to one stretch and names, drops and
 * vulnerabilities to a second, and the record keeps the pointers that come back. The draws share
 * one generator, so an added draw changes the values after it.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include <QColor>

#include "free_space.h"
#include "game/species.h"
#include "game_facts.h"
#include "graphics/color.h"
#include "random.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

// The bank in which the stretch for the palettes starts; the two must change together.
constexpr std::uint8_t kPaletteBank = 0xA8;

/// The transparent colour, then three ramps of five.
std::array<SnesColor, 16> MakePalette(Random& random) {
    const int hue = random.Below(360);
    std::array<SnesColor, 16> palette{SnesColor::FromParts(0, 0, 14)};
    for (int i = 0; i < 15; ++i) {
        const int step = i % 5;
        // The ramps are 70 degrees of hue apart and get darker and more saturated: `i` = 7 is step
        // 2 of the second, with saturation 170 and value 165.
        palette[i + 1] =
            RgbToSnes(QColor::fromHsv((hue + i / 5 * 70) % 360, 90 + 40 * step, 255 - 45 * step).rgb());
    }
    return palette;
}

/// The chances add up to FF.
ItemDropTable MakeDrops(Random& random) {
    constexpr int kNothing = 3;
    ItemDropTable drops{};
    int left = 0xFF;
    // Five chances of at most 50 take 250 at most, so `left` cannot fall below 5.
    for (const int item : {0, 1, 2, 4, 5}) left -= drops[item] = std::uint8_t(5 * random.Below(11));
    drops[kNothing] = std::uint8_t(left);
    return drops;
}

VulnerabilityTable MakeVulnerabilities(Random& random) {
    constexpr std::array<std::uint8_t, 4> kUnusual = {0x00, 0x04, 0x82, 0xFF};
    VulnerabilityTable table;
    std::ranges::generate(table, [&] { return random.OneIn(4) ? kUnusual[random.Below(4)] : 0x02; });
    return table;
}

}  // namespace

/// Every species' record, with a palette, a name, drops and vulnerabilities of its own.
void AddSpeciesTables(RomImage& image) {
    Stretch palettes(image, 0x140000, 0x142000);  // $A8:8000
    Stretch tables(image, 0x1A5D89, 0x1A7800);    // $B4:DD89

    for (const SpeciesFacts& species : SpeciesTable()) {
        Random random(species.Id);
        EnemyDna dna;
        dna.GfxByteCount = 0x200 * random.Between(1, 4);
        dna.PalettePointer = palettes.Add(MakePalette(random));
        dna.PaletteBank = kPaletteBank;
        dna.HP = 10 * random.Between(1, 40);
        dna.Damage = 5 * random.Between(1, 20);
        dna.EnemyWidth = species.Width / 2;
        dna.EnemyHeight = species.Height / 2;
        dna.InitiationAI = random.Between(0xA000, 0xEFFF);
        dna.RunningAI = dna.InitiationAI + 0x80;
        dna.EnemyParts = 1;
        dna.GrappleAI = 0x800F;
        dna.Shot2AI = 0x804C;
        dna.FrozenAI = 0x8041;
        dna.TouchAI = 0x8023;
        dna.ShotAI = 0x802D;
        dna.DeathAnim = random.Below(5);
        dna.EnemyTiles = {0xAE, std::uint16_t(0x8000 + 0x200 * random.Below(60))};
        dna.Layer = 5;
        // Short names are padded and long ones cut, so that every name takes the same space.
        dna.NamePointer =
            tables.Add(ToBytes(species.Name.toUpper().toLatin1().leftJustified(kEnemyNameLength, ' ', true)));
        dna.ItemDropPointer = tables.Add(MakeDrops(random));
        dna.VulnerablePointer = tables.Add(MakeVulnerabilities(random));
        Place(image, SpeciesOffset(species.Id), dna);
    }
}

}  // namespace telvo::sample
