#pragma once

#include <span>
#include <vector>

#include <QRgb>

#include "game/samus_palettes.h"
#include "rom/rom_image.h"

// A `PaletteSet` as swatches: reading it, writing it, and the tools that work on its rows.

namespace telvo {

std::vector<QRgb> ReadSwatches(const RomImage& image, const PaletteSet& set);

/// Writes the colours that differ from those `as_read`, and never a word of the set that is no colour.
/// A set may reach into data that is not colour, and would clear bit 15 there if it were written whole.
void WriteChangedSwatches(RomImage& image, const PaletteSet& set, std::span<const QRgb> as_read,
                          std::span<const QRgb> swatches);

/// For each part of a colour, how many rows it takes to reach full brightness.
struct Fade {
    int Red;
    int Green;
    int Blue;
};

/// The five-bit `part` in row `row` of a fade of `length` rows, as the eight bits of a swatch.
int FadeChannel(int part, int row, int length);

// These take all 16 rows, of which the palette uses `used_rows`.

void MakeRowsAlike(std::span<QRgb> swatches, int source_row);
/// Makes each row a brighter copy of row 0.
void WashOutColors(std::span<QRgb> swatches, int used_rows, Fade fade);
/// The same up to row 7, and from there back to the colours of row 0.
void HeatGlow(std::span<QRgb> swatches, int used_rows, Fade fade);

}  // namespace telvo
