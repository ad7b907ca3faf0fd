/*
 * Checks the conversions between 15-bit and 32-bit colours, the fields of a tilemap word, and the
 * decoding and drawing of tiles. Tiles are given as raw bytes, turned into one index per pixel by
 * PixelMap and then coloured by DrawTile from a list of colours.
 */
#include "graphics/tiles.h"

#include <gtest/gtest.h>

#include "graphics/color.h"
#include "pixels.h"

namespace telvo {
namespace {

TEST(Color, PartsLieInTheirBits) {
    EXPECT_EQ(RgbToSnes(qRgb(8, 16, 24)).bits, 0x0C41);
    // Each part loses its low 3 bits, so 7 becomes 0 and 255 becomes 31.
    EXPECT_EQ(RgbToSnes(qRgb(7, 7, 255)).bits, 0x7C00);
    EXPECT_EQ(SnesToRgb({0x001F}), kRed);
    EXPECT_EQ(SnesToRgb({0x7FFF}), kWhite);
    EXPECT_EQ(SnesToRgb({0x8000}), kBlack);
    // A swatch takes 8 times each part, so 31 gives 248, where SnesToRgb stretches it to 255.
    EXPECT_EQ(SnesToSwatch({0x7C41}), qRgb(8, 16, 248));
}

TEST(Color, EveryColorSurvivesTheRoundTrip) {
    for (std::uint16_t bits = 0; bits < 0x8000; ++bits) {
        ASSERT_EQ(RgbToSnes(SnesToRgb({bits})).bits, bits);
        ASSERT_EQ(RgbToSnes(SnesToSwatch({bits})).bits, bits);
    }
}

TEST(TilemapWord, FieldsAreReadAndChangedAlone) {
    TilemapWord word{0xE4A5};
    EXPECT_EQ(word.Tile(), 0xA5);
    EXPECT_EQ(word.Palette(), 1);
    EXPECT_TRUE(word.Priority() && word.HFlip() && word.VFlip());

    word.SetTile(0x7FF);
    word.SetPalette(6);
    word.SetPriority(false);
    word.FlipAcross();
    // Tile numbers have 10 bits, so 0x7FF is kept as 0x3FF; 6 << 10 adds 0x1800 and the flip down
    // 0x8000.
    EXPECT_EQ(word.bits, 0x9BFF);
}

TEST(PixelMap, EachByteFeedsItsPlaneAndRow) {
    const struct {
        TileFormat Format;
        int Position, Byte, Pixel, Index;
    } cases[] = {
        {TileFormat::Planar2bpp, 0, 0x80, 0, 1},   {TileFormat::Planar2bpp, 15, 0x01, 63, 2},
        {TileFormat::Planar4bpp, 1, 0x01, 7, 2},   {TileFormat::Planar4bpp, 18, 0x40, 9, 4},
        {TileFormat::Planar4bpp, 31, 0x80, 56, 8}, {TileFormat::Linear8bpp, 10, 0xC3, 10, 0xC3},
    };
    // Byte 18 of a 4bpp tile is plane 2 of row 1, and 0x40 is column 1: pixel 9 gets index 4.
    for (const auto& c : cases) {
        // The second tile, cut short after the byte.
        Bytes graphics(int(c.Format) + c.Position);
        graphics.push_back(std::uint8_t(c.Byte));
        Bytes expected(64);
        expected[c.Pixel] = std::uint8_t(c.Index);

        const PixelMap tiles(graphics, c.Format);
        EXPECT_EQ(tiles.TileCount(), 2);
        EXPECT_EQ(Bytes(tiles.Tile(1).begin(), tiles.Tile(1).end()), expected) << c.Position;
        // Past the last tile, reading gives zeros.
        EXPECT_EQ(tiles.Tile(2)[c.Pixel], 0);
    }
}

TEST(DrawTile, ColorZeroIsDrawnOrSkippedAndAnIndexBeyondThePaletteIsBlack) {
    // The bytes missing from the tile count as index 0, and 200 is beyond the two colours.
    const PixelMap tiles(Bytes{0, 1, 200}, TileFormat::Linear8bpp);
    const QRgb colors[] = {kBlue, kRed};
    for (const ColorZero zero : {ColorZero::Drawn, ColorZero::Transparent}) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(kWhite);
        DrawTile(image, {8, 4}, tiles, {}, colors, zero);
        EXPECT_EQ(Extent(image, kBlue), zero == ColorZero::Drawn ? QRect(8, 4, 8, 8) : QRect());
        EXPECT_EQ(Extent(image, kRed), QRect(9, 4, 1, 1));
        EXPECT_EQ(Extent(image, kBlack), QRect(10, 4, 1, 1));
    }
}

}  // namespace
}  // namespace telvo
