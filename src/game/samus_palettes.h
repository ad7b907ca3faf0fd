#pragma once

#include "rom/address.h"

// The palettes that the game keeps uncompressed at fixed places.

namespace telvo {

inline constexpr int kColorsPerRow = 16;

/// Where the colours of a palette lie.
struct PaletteSet {
    PcOffset Offset = 0;
    int MaxIndex = 0;  ///< The number of colours less one.
    int RowGap = 0;    ///< How many words that are not colours follow each row.
    /// Whether each row begins with a timer, how long the game shows the row, where colour 0 would be.
    bool RowTimers = false;

    constexpr int Count() const { return MaxIndex + 1; }
    /// Whether the word of swatch `index` is a colour.
    constexpr bool IsColor(int index) const { return !RowTimers || index % kColorsPerRow != 0; }
    constexpr int Rows() const { return MaxIndex / kColorsPerRow + 1; }
    constexpr PcOffset ColorOffset(int index) const {
        return Offset + 2 * (index + index / kColorsPerRow * RowGap);
    }
    /// In bytes, from the first colour to the end of the last.
    constexpr int Length() const { return ColorOffset(MaxIndex) + 2 - Offset; }
};

inline constexpr const char* kSuitNames[] = {"Samus", "Varia", "Gravity"};

/// The palettes of the three suits in one condition.
struct SamusPalette {
    const char* Condition;
    int Colors;
    int RowGap;
    PcOffset Offsets[3];
    bool RowTimers = false;

    constexpr PaletteSet OfSuit(int suit) const { return {Offsets[suit], Colors - 1, RowGap, RowTimers}; }
};

inline constexpr SamusPalette kSamusPaletteTable[] = {
    {"Default", 16, 0, {0xD9400, 0xD9520, 0xD9800}},        // $9B:9400, 9520, 9800
    {"Charge", 128, 0, {0xD9820, 0xD9920, 0xD9A20}},        // $9B:9820, 9920, 9A20
    {"Charge Release", 1, 0, {0x8D7A2, 0x8D7A2, 0x8D7A2}},  // $91:D7A2
    // The script of the heat effect: each row is shown for as long as its timer says, and the word
    // after it belongs to the script too.
    {"Heat", 256, 1, {0x6E466, 0x6E692, 0x6E8BE}, true},   // $8D:E466, E692, E8BE
    {"Speed Boost", 64, 0, {0xD9B20, 0xD9D20, 0xD9F20}},   // $9B:9B20, 9D20, 9F20
    {"Speed Squat", 64, 0, {0xD9BA0, 0xD9DA0, 0xD9FA0}},   // $9B:9BA0, 9DA0, 9FA0
    {"Shine Spark", 64, 0, {0xD9C20, 0xD9E20, 0xDA020}},   // $9B:9C20, 9E20, A020
    {"Screw Attack", 64, 0, {0xD9CA0, 0xD9EA0, 0xDA0A0}},  // $9B:9CA0, 9EA0, A0A0
    {"Loader 1", 16, 0, {0x6DB6B, 0x6DCD1, 0x6DE37}},      // $8D:DB6B, DCD1, DE37
    {"Loader 2", 16, 0, {0x6DBBA, 0x6DD20, 0x6DE86}},      // $8D:DBBA, DD20, DE86
    {"Loader 3", 16, 0, {0x6DC09, 0x6DD6F, 0x6DED5}},      // $8D:DC09, DD6F, DED5
    {"Loader 4", 16, 0, {0x6DC58, 0x6DDBE, 0x6DF24}},      // $8D:DC58, DDBE, DF24
    {"Loader 5", 16, 0, {0x6DCA4, 0x6DE0A, 0x6DF70}},      // $8D:DCA4, DE0A, DF70
};

/// A palette of something other than Samus.
struct SpecialPalette {
    const char* Name;
    PcOffset Offset;
    int Colors;

    constexpr PaletteSet Set() const { return {Offset, Colors - 1}; }
};

inline constexpr SpecialPalette kSpecialPaletteTable[] = {
    {"Title Stuff", 0x661E9, 256},                         // $8C:E1E9
    {"Intro 1", 0x664C9, 16},                              // $8C:E4C9
    {"Intro 2", 0x66419, 16},                              // $8C:E419
    {"Intro 3", 0x66569, 48},                              // $8C:E569
    {"Beam Palettes", 0x843E1, 80},                        // $90:C3E1
    {"Spore Spawn: Damage Gradients", 0x12E359, 208},      // $A5:E359
    {"Spore Spawn: Foreground Gradients", 0x12E4F9, 112},  // $A5:E4F9
    {"Spore Spawn: Background Gradients", 0x12E5D9, 112},  // $A5:E5D9
    {"Gold Torizo", 0x150787, 32},                         // $AA:8787
    {"Palette Blends", 0x4AA02, 128},                      // $89:AA02; code follows at $89:AB02.
};

}  // namespace telvo
