/*
 * Pins down, with fixed values, how numbers become hexadecimal text and back, how bits join into a
 * number and how halves are rounded.
 */
#include "base/hex.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/rounding.h"
#include "support/printers.h"

namespace telvo {
namespace {

TEST(Hex, PadsAndCutsToAWidth) {
    EXPECT_EQ(PadHex(31, 4), "001F");
    EXPECT_EQ(PadHex(0x12345, 4), "2345");
    // -8 is FFFFFFF8 in 32 bits, and the last four digits remain.
    EXPECT_EQ(PadHex(-8, 4), "FFF8");
    EXPECT_EQ(Hex(0xAB), "AB");
}

TEST(Hex, ReadsTheLeadingDigits) {
    EXPECT_EQ(ParseHex(u""), 0);
    EXPECT_EQ(ParseHex(u"791f8"), 0x791F8);
    EXPECT_EQ(ParseHex(u"05 = Song"), 5);
    // Twelve digits give a value of seven, which still fits a positive int.
    EXPECT_EQ(ParseHex(u"FFFFFFFFFFFF"), 0xFFFFFFF);
}

TEST(Hex, FilterKeepsOnlyDigits) {
    EXPECT_EQ(HexKeyFilter(u"$8f:G 9-b\u0663"), "8F9B");
}

TEST(Bits, RunFromTheMostSignificant) {
    EXPECT_EQ(FromBin({0, 0, 0, 0, 1, 0, 1, 1}), 0x0B);
}

TEST(Round, TakesHalvesToTheEvenNeighbour) {
    EXPECT_EQ(Round(50.5), 50);
    EXPECT_EQ(Round(51.5), 52);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(66.67), 67);
}

}  // namespace
}  // namespace telvo
