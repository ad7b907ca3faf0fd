/*
 * Checks the reading and writing of the escape texts, in which a line can begin with a four-byte
 * header that holds its place. ReadEscapeText returns the text and the headers apart, and
 * EncodeEscapeText needs both, because a line break alone does not tell how far down the next line
 * stood. Most tests pass the headers of a stored text on to the encoder and compare bytes.
 */
#include "game/text/escape_text.h"

#include <gmock/gmock.h>

#include "support/byte_checks.h"
#include "support/case_table.h"

namespace telvo {
namespace {

/// An image whose text at `place` has these bytes after its opening.
RomImage ImageWith(const EscapeText& place, const char* bytes) {
    // The image reaches 16 bytes past the bank's end at 0x138000, and the A's go on there. A read
    // that missed the bank's end would therefore return too many letters.
    RomImage image(Bytes(0x138010, 'A'));
    image.Write(place.Offset, HexBytes("01 00 02 00"));
    image.Write(place.Offset + 4, HexBytes(bytes));
    return image;
}

TEST(EscapeTextTest, ReadsAndWritesTheSameBytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"0D 00 05 51 41 20 5A 0D 00 45 51 21 0D 00 85 51 42 00 00", "A Z\n!\nB<END>"},
        {"0D 00 05 51 41 0D 00 25 51 21 00 00", "A\n!<END>"},
        {"0D 07 C7 50 41 00 00", "A<END>"},
        {"41 0D 00 25 51 42 00 00", "A\nB<END>"},
        {"0D 00 05 51 41 0D 00 25 51 0D 00 45 51 42 00 00", "A\n\nB<END>"},
        {"0D 00 05 51 0D 00 25 51 42 00 00", "\nB<END>"},
        {"0D 00 05 51 00 00", "<END>"},
    };
    for (const auto& [bytes, text] : cases) {
        const StoredEscapeText stored = ReadEscapeText(ImageWith(kCeresEscape, bytes), kCeresEscape);
        EXPECT_EQ(stored.Decoded.Text, text);
        EXPECT_EQ(HexText(EncodeEscapeText(kCeresEscape, stored.LineHeaders, text)),
                  QString("01 00 02 00 ") + bytes);
    }
}

TEST(EscapeTextTest, ALineKeepsItsHeaderByItsPlaceAndANewOneGoesTwoRowsLower) {
    // A row is 0x20 places, so a new line adds 0x40 to the line above: 5185 gives 51C5. It also
    // takes that line's second byte, hence 00 and not 07 for Z. When a line is dropped, the next
    // one moves into its header, as C does at 5145.
    const TextTriple cases[] = {
        {"0D 00 05 51 41 0D 00 45 51 42 00 00", "A\nB\nC\nD",
         "0D 00 05 51 41 0D 00 45 51 42 0D 00 85 51 43 0D 00 C5 51 44 00 00"},
        {"0D 00 C5 51 41 00 00", "A\nB", "0D 00 C5 51 41 0D 00 05 52 42 00 00"},
        {"0D 07 33 50 41 0D 00 10 50 42 00 00", "X\nY\nZ",
         "0D 07 33 50 58 0D 00 10 50 59 0D 00 50 50 5A 00 00"},
        {"0D 00 05 51 41 0D 00 45 51 42 0D 00 85 51 43 00 00", "A\nC", "0D 00 05 51 41 0D 00 45 51 43 00 00"},
        {"41 00 00", "A\nB", "41 0D 00 45 51 42 00 00"},
    };
    for (const auto& [stored, typed, written] : cases) {
        const StoredEscapeText read = ReadEscapeText(ImageWith(kCeresEscape, stored), kCeresEscape);
        EXPECT_EQ(HexText(EncodeEscapeText(kCeresEscape, read.LineHeaders, typed)),
                  QString("01 00 02 00 ") + written)
            << typed;
    }
}

TEST(EscapeTextTest, EveryWayToEndATextGivesTheEndBytes) {
    const StoredEscapeText stored = ReadEscapeText(ImageWith(kTourianEscape, "00 00"), kTourianEscape);
    // Lower case is raised, + breaks a line like a newline, and a 0 or the end tag in either case
    // ends the text, so that C and ? are dropped.
    for (const char* text : {"a\nb", "A\nB\n", "A+B<end>", "A\nB\n<END>?", "A\nB0C"}) {
        EXPECT_EQ(HexText(EncodeEscapeText(kTourianEscape, stored.LineHeaders, text)),
                  "01 00 02 00 41 0D 00 45 49 42 00 00")
            << text;
    }
}

TEST(EscapeTextTest, ReadingStopsAtTheEndOfTheBank) {
    const DecodedText decoded = ReadEscapeText(ImageWith(kTourianEscape, "31"), kTourianEscape).Decoded;
    EXPECT_TRUE(decoded.Text == "WTF!!!" + QString(0x138000 - 0x1344A1, 'A'));
    EXPECT_THAT(decoded.UnknownGlyphs, testing::ElementsAre(0x31));
}

TEST(EscapeTextTest, RefusesWhatCannotBeStored) {
    const std::vector<Bytes> ceres = {HexBytes("0D 00 05 51")};
    EXPECT_THROW(EncodeEscapeText(kCeresEscape, ceres, "A1"), UnknownCharacter);
    EXPECT_THROW(EncodeEscapeText(kCeresEscape, ceres, "straße"), UnknownCharacter);
    // The opening and the header take 4 bytes each and the end 2, so 66 letters make 76 bytes, the
    // most this text can hold.
    EXPECT_EQ(EncodeEscapeText(kCeresEscape, ceres, QString(66, 'A')).size(), 76u);
    EXPECT_THROW(EncodeEscapeText(kCeresEscape, ceres, QString(67, 'A')), Error);

    // A line's place is a word, so the last line that fits lies 731 lines below the first.
    const std::vector<Bytes> tourian = {HexBytes("0D 00 05 49")};
    // 0x4905 + 731 * 0x40 is 0xFFC5. One line more would need 0x10005, which no word holds.
    const Bytes most_lines = EncodeEscapeText(kTourianEscape, tourian, QString(731, '\n') + "A");
    EXPECT_EQ(HexText(ByteSpan(most_lines).last(7)), "0D 00 C5 FF 41 00 00");
    EXPECT_THROW(EncodeEscapeText(kTourianEscape, tourian, QString(732, '\n') + "A"), Error);
    // From its start to the end of the bank this text has 0x3B64 bytes, fewer than the letters
    // alone.
    EXPECT_THROW(EncodeEscapeText(kTourianEscape, tourian, QString(0x4000, 'A')), Error);
}

}  // namespace
}  // namespace telvo
