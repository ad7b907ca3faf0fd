#include "game/text/escape_text.h"

#include <gmock/gmock.h>

#include "support/byte_checks.h"

namespace telvo {
namespace {

/// An image whose text at `place` has these bytes after its opening.
RomImage ImageWith(const EscapeText& place, const char* bytes) {
    RomImage image(Bytes(0x138010, 'A'));
    image.Write(place.Offset, HexBytes("01 00 02 00"));
    image.Write(place.Offset + 4, HexBytes(bytes));
    return image;
}

TEST(EscapeTextTest, ReadsAndWritesTheSameBytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"0D 00 05 51 41 20 5A 0D 00 25 51 21 00 00", "A Z\n!<END>"},
        {"0D 00 C7 50 41 00 00", "A<END>"},
        {"41 0D 00 25 51 42 00 00", "A\nB<END>"},
        {"0D 00 05 51 41 0D 00 25 51 0D 00 45 51 42 00 00", "A\n\nB<END>"},
        {"0D 00 05 51 0D 00 25 51 42 00 00", "\nB<END>"},
        {"0D 00 05 51 00 00", "<END>"},
    };
    for (const auto& [bytes, text] : cases) {
        const RomImage image = ImageWith(kCeresEscape, bytes);
        EXPECT_EQ(ReadEscapeText(image, kCeresEscape).Text, text);
        EXPECT_EQ(HexText(EncodeEscapeText(image, kCeresEscape, text)), QString("01 00 02 00 ") + bytes);
    }
}

TEST(EscapeTextTest, EveryWayToEndATextGivesTheEndBytes) {
    const RomImage image = ImageWith(kTourianEscape, "00 00");
    for (const char* text : {"a\nb", "A\nB\n", "A+B<end>", "A\nB\n<END>?", "A\nB0C"}) {
        EXPECT_EQ(HexText(EncodeEscapeText(image, kTourianEscape, text)),
                  "01 00 02 00 41 0D 00 25 49 42 00 00")
            << text;
    }
}

TEST(EscapeTextTest, ReadingStopsAtTheEndOfTheBank) {
    const DecodedText decoded = ReadEscapeText(ImageWith(kTourianEscape, "31"), kTourianEscape);
    EXPECT_TRUE(decoded.Text == "WTF!!!" + QString(0x138000 - 0x1344A1, 'A'));
    EXPECT_THAT(decoded.UnknownGlyphs, testing::ElementsAre(0x31));
}

TEST(EscapeTextTest, RefusesWhatCannotBeStored) {
    const RomImage image = ImageWith(kCeresEscape, "0D 00 05 51");
    EXPECT_THROW(EncodeEscapeText(image, kCeresEscape, "A1"), UnknownCharacter);
    EXPECT_THROW(EncodeEscapeText(image, kCeresEscape, "straße"), UnknownCharacter);
    EXPECT_EQ(EncodeEscapeText(image, kCeresEscape, QString(66, 'A')).size(), 76u);
    EXPECT_THROW(EncodeEscapeText(image, kCeresEscape, QString(67, 'A')), Error);

    const Bytes most_lines = EncodeEscapeText(image, kTourianEscape, QString(127, '\n') + "A");
    EXPECT_EQ(HexText(ByteSpan(most_lines).last(7)), "0D 00 E5 49 41 00 00");
    EXPECT_THROW(EncodeEscapeText(image, kTourianEscape, QString(128, '\n') + "A"), Error);
    EXPECT_THROW(EncodeEscapeText(image, kTourianEscape, QString(0x4000, 'A')), Error);
}

}  // namespace
}  // namespace telvo
