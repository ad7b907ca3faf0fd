/*
 * Renders the blocks of a graphic set into one image, 32 to a row. The constructor unpacks the
 * tiles and brightens the colours first, because RenderBlock reads both for each block it draws.
 */
#include "graphics/graphic_sheet.h"

#include "room/level_data.h"

namespace telvo {
namespace {

constexpr int kSheetPixels = kSheetColumns * kBlockPixels;

}  // namespace

GraphicSheet::GraphicSheet()
    : image_(kSheetPixels, kSheetPixels, QImage::Format_ARGB32_Premultiplied),
      colors_(kLevelPaletteColors, qRgb(0, 0, 0)) {
    // A new QImage holds undefined pixels, and those of colour 0 are not drawn later, so they must
    // start transparent.
    image_.fill(0);
}

GraphicSheet::GraphicSheet(const GraphicSet& set, Brightness brightness, bool without_cre) : GraphicSheet() {
    tiles_ = PixelMap(set.TileGraphics(), TileFormat::Planar4bpp);
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        const SnesColor color = i < set.LevelPalette.size() ? set.LevelPalette[i] : SnesColor();
        colors_[i] = Brighten(SnesToRgb(color), brightness);
    }

    const Bytes table = set.TileTable();
    const int first_block = without_cre ? kCREBlocks : 0;
    for (int block = first_block; block < kSheetBlocks; ++block) {
        RenderBlock(block - first_block, Decode<TileTableEntry>(table, block * kStoredSize<TileTableEntry>));
    }
    // Without the CRE, 768 blocks are left, which makes 24 rows instead of 32.
    row_count_ = (kSheetBlocks - first_block) / kSheetColumns;
    // The size alone would not show a missing CRE table, since the scenery's can hold 1024 blocks
    // by itself.
    damaged_ = table.size() < kSheetBlocks * kStoredSize<TileTableEntry> || set.CRETileTable.empty() ||
               set.CREGraphics.empty() || set.SceneryGraphics.empty() || set.LevelPalette.empty();
}

QRect GraphicSheet::Cell(int block) {
    // Block 33 is in column 1 of row 1, so its corner is at (16, 16).
    return {block % kSheetColumns * kBlockPixels, block / kSheetColumns * kBlockPixels, kBlockPixels,
            kBlockPixels};
}

std::span<const QRgb> GraphicSheet::PaletteRow(int row) const {
    return std::span(colors_).subspan(row * kPaletteRowColors, kPaletteRowColors);
}

void GraphicSheet::RenderBlock(int cell, const TileTableEntry& entry) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Quarter 2 is column 0, row 1: the bottom left tile.
        const QPoint corner = Cell(cell).topLeft() + QPoint(quarter % 2, quarter / 2) * kTilePixels;
        const TilemapWord word = entry[quarter];
        DrawTile(image_, corner, tiles_, word, PaletteRow(word.Palette()), ColorZero::Transparent);
    }
}

}  // namespace telvo
