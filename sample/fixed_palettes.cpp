#include <array>
#include <cstdint>
#include <vector>

#include <QColor>

#include "free_space.h"
#include "graphics/color.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

using Row = std::array<QRgb, 16>;

// In the order of their palettes: power, Varia and gravity.
constexpr Row kSuits[] = {
    {0x101830, 0x483008, 0xF8D830, 0x180818, 0x38F088, 0x386858, 0xF8F8D0, 0x98C8A8, 0x609880, 0xF84828,
     0xD8A818, 0x785008, 0xA87810, 0x203838, 0xB82018, 0x701018},
    {0x101830, 0x502008, 0xF8A830, 0x180818, 0x38F088, 0x386858, 0xF8F0C8, 0x98C8A8, 0x609880, 0xF84828,
     0xE87818, 0x803008, 0xB85010, 0x203838, 0xB82018, 0x701018},
    {0x101830, 0x301848, 0xD098F0, 0x180818, 0x38F088, 0x386858, 0xF8E8F8, 0x98C8A8, 0x609880, 0xF84828,
     0xA068D0, 0x502878, 0x7840A8, 0x203838, 0xB82018, 0x701018},
};

/// A row as it is stored, `sixteenths` of the way to `tint`.
std::vector<SnesColor> Tinted(const Row& row, QRgb tint = 0, int sixteenths = 0) {
    const auto mix = [&](int from, int to) { return (from + (to - from) * sixteenths / 16) / 8; };
    std::vector<SnesColor> colors;
    for (const QRgb color : row) {
        colors.push_back(SnesColor::FromParts(mix(qRed(color), qRed(tint)), mix(qGreen(color), qGreen(tint)),
                                              mix(qBlue(color), qBlue(tint))));
    }
    return colors;
}

void PlaceFade(RomImage& image, PcOffset offset, const Row& row, int rows, QRgb tint) {
    for (int i = 0; i < rows; ++i) Place(image, offset + 32 * i, Tinted(row, tint, 12 * i / rows));
}

void AddSuit(RomImage& image, int suit) {
    constexpr PcOffset kDefault[] = {0xD9400, 0xD9520, 0xD9800};                    // $9B:9400, 9520, 9800
    constexpr PcOffset kCharge = 0xD9820;                                           // $9B:9820
    constexpr PcOffset kMoves = 0xD9B20;                                            // $9B:9B20
    constexpr PcOffset kHeat = 0x6E466;                                             // $8D:E466
    constexpr PcOffset kLoaders[] = {0x6DB6B, 0x6DBBA, 0x6DC09, 0x6DC58, 0x6DCA4};  // From $8D:DB6B.
    // Speed boost, speed squat, shine spark and screw attack.
    constexpr QRgb kMoveTints[] = {0x4080F8, 0xF8F8F8, 0xF8F080, 0x40F860};

    const Row& row = kSuits[suit];
    Place(image, kDefault[suit], Tinted(row));
    PlaceFade(image, kCharge + 0x100 * suit, row, 8, 0xF8F8C0);
    for (int i = 0; i < 4; ++i) PlaceFade(image, kMoves + 0x200 * suit + 0x80 * i, row, 4, kMoveTints[i]);
    for (int i = 0; i < 16; ++i) {
        // A record of the heat effect's script: how many frames the row stays, its colours 1 to 15, and
        // the word that ends the record. The darkest and the brightest row stay longer.
        constexpr std::uint16_t kRecordEnd = 0xE3A1;
        const std::uint16_t frames = i == 0 || i == 7 ? 0x0010 : 0x0004;
        const std::vector<SnesColor> colors = Tinted(row, 0xF84000, i < 8 ? i : 15 - i);
        Place(image, kHeat + 0x22C * suit + 34 * i, frames, std::vector(colors.begin() + 1, colors.end()),
              kRecordEnd);
    }
    for (int i = 0; i < 5; ++i) Place(image, kLoaders[i] + 0x166 * suit, Tinted(row, 0x60E0F8, 12 - 3 * i));
}

/// Rows that run from dark to light, each in a hue further round the circle.
void PlaceRamps(RomImage& image, PcOffset offset, int rows, int hue, int hue_step) {
    for (int i = 0; i < rows; ++i) {
        Row row;
        for (int j = 0; j < 16; ++j) row[j] = QColor::fromHsl((hue + i * hue_step) % 360, 170, 15 * j).rgb();
        Place(image, offset + 32 * i, Tinted(row));
    }
}

/// The palette blends end where a routine of the game begins.
void AddBlendCode(RomImage& image) {
    constexpr PcOffset kRoutine = 0x4AB02;  // $89:AB02
    // PHP, REP #$30, PHB, PHK, PLB, LDA $1988, AND #$00FF, ASL, TAX, LDA $AB40,X, STA $1986, PLB, PLP, RTL
    PlaceBytes(image, kRoutine, Bytes{0x08, 0xC2, 0x30, 0x8B, 0x4B, 0xAB, 0xAD, 0x88, 0x19, 0x29, 0xFF, 0x00,
                                      0x0A, 0xAA, 0xBD, 0x40, 0xAB, 0x8D, 0x86, 0x19, 0xAB, 0x28, 0x6B});
}

}  // namespace

/// Samus's palettes, and the others that lie uncompressed at fixed places.
void AddFixedPalettes(RomImage& image) {
    for (int suit = 0; suit < 3; ++suit) AddSuit(image, suit);
    Place(image, 0x8D7A2, std::uint16_t(0x03FF));  // Charge release, $91:D7A2
    PlaceRamps(image, 0x661E9, 16, 200, 22);       // Title, $8C:E1E9
    PlaceRamps(image, 0x664C9, 1, 120, 0);         // Intro, $8C:E4C9
    PlaceRamps(image, 0x66419, 1, 220, 0);         // Intro, $8C:E419
    PlaceRamps(image, 0x66569, 3, 20, 90);         // Intro, $8C:E569
    PlaceRamps(image, 0x843E1, 5, 40, 70);         // Beams, $90:C3E1
    PlaceRamps(image, 0x12E359, 13, 20, 8);        // Spore Spawn, $A5:E359
    PlaceRamps(image, 0x12E4F9, 7, 60, 10);        // Its foreground, $A5:E4F9
    PlaceRamps(image, 0x12E5D9, 7, 130, 10);       // Its background, $A5:E5D9
    PlaceRamps(image, 0x150787, 2, 35, 15);        // Gold Torizo, $AA:8787
    PlaceRamps(image, 0x4AA02, 8, 0, 22);          // Palette blends, $89:AA02
    AddBlendCode(image);
}

}  // namespace telvo::sample
