/*
 * Turns the colours of a palette set into swatches and back, and fills rows of swatches with
 * copies or fades of another row. Swatches have eight bits a part but stand for five-bit colours,
 * so the tools and the writer go through RgbToSnes before they calculate or compare.
 */
#include "graphics/fixed_palette.h"

#include <algorithm>

#include "base/rounding.h"
#include "graphics/color.h"

namespace telvo {
namespace {

constexpr int kLastRow = 15;

void CopyRow(std::span<QRgb> swatches, int from, int to) {
    for (int i = 0; i < kColorsPerRow; ++i) {
        swatches[to * kColorsPerRow + i] = swatches[from * kColorsPerRow + i];
    }
}

void FadeRow(std::span<QRgb> swatches, int row, Fade fade) {
    for (int i = 0; i < kColorsPerRow; ++i) {
        // The source is row 0 whatever row is written, so the callers start at row 1 and leave row
        // 0 as it is.
        const SnesColor source = RgbToSnes(swatches[i]);
        swatches[row * kColorsPerRow + i] =
            qRgb(FadeChannel(source.Red(), row, fade.Red), FadeChannel(source.Green(), row, fade.Green),
                 FadeChannel(source.Blue(), row, fade.Blue));
    }
}

}  // namespace

std::vector<QRgb> ReadSwatches(const RomImage& image, const PaletteSet& set) {
    std::vector<QRgb> swatches;
    for (int i = 0; i < set.Count(); ++i) {
        swatches.push_back(SnesToSwatch(image.Read<SnesColor>(set.ColorOffset(i))));
    }
    return swatches;
}

void WriteChangedSwatches(RomImage& image, const PaletteSet& set, std::span<const QRgb> as_read,
                          std::span<const QRgb> swatches) {
    for (int i = 0; i < set.Count(); ++i) {
        const SnesColor color = RgbToSnes(swatches[i]);
        // Comparing five-bit colours means that a change too small to be stored causes no write.
        if (set.IsColor(i) && color != RgbToSnes(as_read[i])) image.Write(set.ColorOffset(i), color);
    }
}

int FadeChannel(int part, int row, int length) {
    // The fade aims at 32, one above the highest part, and the cap below turns 256 into 255. Part
    // 16 with length 8 steps by 2: row 4 gives 24 * 8 = 192, and row 8 gives 255.
    const double step = (32.0 - part) / length;
    return std::min(Round(part + row * step) * 8, 255);
}

void MakeRowsAlike(std::span<QRgb> swatches, int source_row) {
    for (int row = 0; row <= kLastRow; ++row) CopyRow(swatches, source_row, row);
}

void WashOutColors(std::span<QRgb> swatches, int used_rows, Fade fade) {
    for (int row = 1; row < used_rows; ++row) FadeRow(swatches, row, fade);
}

void HeatGlow(std::span<QRgb> swatches, int used_rows, Fade fade) {
    for (int row = 1; row < used_rows && row <= kLastRow / 2; ++row) {
        FadeRow(swatches, row, fade);
        // Row 1 is mirrored to row 14, and row 7 to row 8.
        CopyRow(swatches, row, kLastRow - row);
    }
    CopyRow(swatches, 0, kLastRow);
}

}  // namespace telvo
