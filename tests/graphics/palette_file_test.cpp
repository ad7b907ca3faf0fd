/*
 * Checks the reading and writing of palette files and the reading of colours from bitmaps. The
 * same two colours run through the tests: written out, they must give the exact bytes listed, and
 * those bytes must decode to the same colours. Damaged or unsuitable input has to give fewer
 * colours or none.
 */
#include "graphics/palette_file.h"

#include <gmock/gmock.h>

#include "rom/record.h"
#include "support/byte_checks.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr QRgb kFirst = qRgb(0x11, 0x22, 0x33);
constexpr QRgb kSecond = qRgb(0xFF, 0x0C, 0x80);

/// A bitmap with those two colours, and pixels after them.
Bytes Bitmap(std::uint32_t header_size, std::uint8_t depth) {
    // The offset of the pixels goes to byte 10 and the header's size to byte 14. The rest of the
    // header is filled with 0x77, so a count of colours read from there would be far too large;
    // only the pixel offset tells where the table ends.
    Bytes file = Encode(ToBytes("BM"), Bytes(8), std::uint32_t(14 + header_size + 8), header_size);
    file.resize(14 + header_size, 0x77);
    file[28] = depth;
    file[29] = 0;
    return Encode(file, HexBytes("33 22 11 00 80 0C FF 09"), Bytes(100, 0x55));
}

TEST(PaletteFileTest, EachFormatHasItsHeaderAnd256Entries) {
    const struct {
        PaletteFileFormat Format;
        const char* Name;
        const char* Start;
        std::size_t Size;
    } cases[] = {
        {PaletteFileFormat::Tpl, "a.Tpl", "54 50 4C 00 11 22 33 FF 0C 80", 772},
        {PaletteFileFormat::Pal, "a.tpl.act", "11 22 33 FF 0C 80", 768},
        {PaletteFileFormat::Fpl, "a.FPL", "06 46 54 50 31 2E 30 11 22 33 FF 0C 80", 775},
    };
    // The extension after the last dot decides, in any case, so a.tpl.act is a Pal. Missing
    // entries are written as zeros: 4 + 3 * 256 = 772 bytes for a Tpl.
    for (const auto& [format, name, start, size] : cases) {
        Bytes expected = HexBytes(start);
        expected.resize(size);
        EXPECT_EQ(EncodePaletteFile(std::vector{kFirst, kSecond}, format), expected) << name;
        EXPECT_THAT(DecodePaletteFile(expected, PaletteFormatOf(name), 3),
                    ElementsAre(kFirst, kSecond, qRgb(0, 0, 0)));
    }
}

TEST(PaletteFileTest, AShortFileGivesTheWholeColorsThatItHas) {
    EXPECT_THAT(DecodePaletteFile(HexBytes("54 50 4C 00 11 22 33 FF 0C"), PaletteFileFormat::Tpl, 16),
                ElementsAre(kFirst));
    EXPECT_THAT(DecodePaletteFile(HexBytes("06 46"), PaletteFileFormat::Fpl, 16), IsEmpty());
}

TEST(PaletteFileTest, ABitmapsTableLiesBetweenItsHeaderAndItsPixels) {
    for (const int header_size : {40, 108, 124}) {
        // The 4-bit bitmap is held to the first limit, 1. The 8-bit one may give 16 but stops at
        // its pixels after two.
        EXPECT_THAT(DecodeBitmapColors(Bitmap(header_size, 4), 1, 16), Optional(ElementsAre(kFirst)));
        EXPECT_THAT(DecodeBitmapColors(Bitmap(header_size, 8), 1, 16),
                    Optional(ElementsAre(kFirst, kSecond)));
    }
}

TEST(PaletteFileTest, OtherBitmapsGiveNoColors) {
    for (const int depth : {1, 24, 32}) EXPECT_FALSE(DecodeBitmapColors(Bitmap(40, depth), 16, 16));
    EXPECT_FALSE(DecodeBitmapColors({}, 16, 16));

    Bytes endless_header = Bitmap(40, 8);
    // Added to 14 in 32 bits, this size would wrap round to 13 and put the table inside the
    // header.
    std::fill_n(endless_header.begin() + 14, 4, 0xFF);
    EXPECT_THAT(DecodeBitmapColors(endless_header, 16, 16), Optional(IsEmpty()));
}

}  // namespace
}  // namespace telvo
