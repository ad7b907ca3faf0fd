/*
 * Scales 16 x 16 cells of a sheet to a tile size and remembers the results. ScaleCell repeats
 * pixels to enlarge and weighs them by covered area to shrink. Use must come before Block: when
 * the sheet or size has changed it empties all slots, and Block then fills each on first request.
 */
#include "graphics/scaled_blocks.h"

#include <algorithm>
#include <cstdint>

namespace telvo {
namespace {

// Words that differ only in the upper four bits, such as 0x1005 and 0xA005, look the same and
// share a slot.
constexpr int kNumberAndFlips = 0x0FFF;

const QRgb* CellRow(const QImage& image, QPoint corner, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(corner.y() + y)) + corner.x();
}

void Enlarge(const QImage& image, QPoint corner, int size, QRgb* out) {
    std::vector<int> source(size);
    // Samples at the centre of each target pixel: size 24 begins with source pixels 0, 1, 1, 2,
    // and size 16 is an exact copy.
    for (int i = 0; i < size; ++i) source[i] = (2 * i + 1) * kBlockPixels / (2 * size);
    for (const int y : source) {
        const QRgb* row = CellRow(image, corner, y);
        for (const int x : source) *out++ = row[x];
    }
}

/// Gives each channel 16 bits, so that all four can be summed at once.
constexpr std::uint64_t Spread(QRgb color) {
    // Blue, red, green and alpha go to bits 0, 16, 32 and 48. At the full weight of 256 a channel
    // reaches 255 * 256 = 65280, which still fits.
    return (color & 0x00FF00FF) | std::uint64_t(color & 0xFF00FF00) << 24;
}

/// The colour of a sum of spread colours whose weights add up to 256.
constexpr QRgb Average(std::uint64_t sum) {
    return QRgb(sum >> 8 & 0x00FF00FF) | QRgb(sum >> 32 & 0xFF00FF00);
}

void Shrink(const QImage& image, QPoint corner, int size, QRgb* out) {
    // Measured so that a source pixel is `size` long and a target pixel 16.
    const auto overlap = [size](int source, int target) {
        // At size 12 the first target pixel takes 12 parts of source pixel 0 and 4 of pixel 1. The
        // weights add up to 16 along each axis, hence to 256 in all.
        return std::min((source + 1) * size, (target + 1) * kBlockPixels) -
               std::max(source * size, target * kBlockPixels);
    };
    for (int target_y = 0; target_y < size; ++target_y) {
        std::uint64_t columns[kBlockPixels] = {};
        // Stays inside the cell: for the last target row, source row 16 would begin just where
        // that row ends, so the overlap is 0.
        for (int y = target_y * kBlockPixels / size; overlap(y, target_y) > 0; ++y) {
            const QRgb* row = CellRow(image, corner, y);
            for (int x = 0; x < kBlockPixels; ++x) columns[x] += Spread(row[x]) * overlap(y, target_y);
        }
        for (int target_x = 0; target_x < size; ++target_x) {
            std::uint64_t sum = 0;
            for (int x = target_x * kBlockPixels / size; overlap(x, target_x) > 0; ++x) {
                sum += columns[x] * overlap(x, target_x);
            }
            *out++ = Average(sum);
        }
    }
}

}  // namespace

std::vector<QRgb> ScaleCell(const QImage& image, QPoint corner, int size) {
    std::vector<QRgb> pixels(size * size);
    (size < kBlockPixels ? Shrink : Enlarge)(image, corner, size, pixels.data());
    return pixels;
}

void ScaledBlocks::Use(const GraphicSheet& sheet, int tile_size) {
    // The key changes when an image is altered, so an edited sheet is noticed without comparing
    // pixels.
    if (sheet.Image().cacheKey() == sheet_.cacheKey() && tile_size == tile_size_) return;
    sheet_ = sheet.Image();
    tile_size_ = tile_size;
    blocks_.assign(kNumberAndFlips + 1, {});
    blank_.assign(tile_size * tile_size, 0);
}

std::span<const QRgb> ScaledBlocks::Block(BlockWord word) {
    std::vector<QRgb>& pixels = blocks_[word.bits & kNumberAndFlips];
    if (!pixels.empty()) return pixels;

    pixels = ScaleCell(sheet_, GraphicSheet::Cell(word.Number()).topLeft(), tile_size_);
    // Reversing all the pixels flips both ways.
    if (word.FlippedDown()) std::ranges::reverse(pixels);
    // With only one flip set, the rows must be reversed: for across alone this is the whole flip,
    // and for down alone it undoes the sideways half of the reversal above.
    if (word.FlippedAcross() != word.FlippedDown()) {
        for (auto row = pixels.begin(); row != pixels.end(); row += tile_size_) {
            std::reverse(row, row + tile_size_);
        }
    }
    return pixels;
}

}  // namespace telvo
