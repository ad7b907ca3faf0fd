/*
 * Checks the green text, which is stored as 781 records of six bytes, and the pointers that lead
 * into them. EncodeGreenText turns typed text into records, WriteGreenText stores them and moves
 * the pointers, and ReadGreenText rebuilds the text from the records' columns and lines.
 */
#include "game/text/green_text.h"

#include <gmock/gmock.h>

#include "support/byte_checks.h"

namespace telvo {
namespace {

constexpr PcOffset kPointers = 0x5CF43;
constexpr PcOffset kTextBlock = 0x61002;
constexpr char kNew[] = "01 00 01 01 83 D6";

class GreenTextTest : public testing::Test {
protected:
    // The first pointer has to be set before saving, since it tells where the text lies: the
    // records begin two bytes behind its target, at 0x9002.
    GreenTextTest() { image_.WriteWord(kPointers, 0x9000); }

    void Save(const QString& text) { WriteGreenText(image_, EncodeGreenText(text)); }
    QString Record(int index) const { return HexText(image_.Span(kTextBlock + 6 * index, 6)); }
    QString Pointers() const { return HexText(image_.Span(kPointers, 32)); }
    int Pointer(int entry) const { return image_.Word(kPointers + 6 * entry); }

    RomImage image_{Bytes(0x70000, 0xEE)};
};

TEST_F(GreenTextTest, WritesRecordsAndMovesThePointersOfItsScripts) {
    Save("a Z\n0\n\n9\n<movie2>\n.,'!<WAIT>");

    const char* expected[] = {
        kNew,
        "05 00 01 04 85 D6",
        "05 00 02 04 7D D6",
        "05 00 03 04 1B D7",
        "05 00 01 06 21 D7",
        "05 00 01 0A 57 D7",
        "91 AE 98 96 74 B0",
        kNew,
        "05 00 01 04 5D D7",
        "05 00 02 04 63 D7",
        "05 00 03 04 6F D7",
        "05 00 04 04 7B D7",
        "B3 B1 98 96 28 B2",
        kNew,
        kNew,
    };
    for (int i = 0; i < std::ssize(expected); ++i) EXPECT_EQ(Record(i), expected[i]) << i;
    EXPECT_EQ(Record(780), kNew);
    EXPECT_EQ(Record(781), "EE EE EE EE EE EE");
    // A tag's pointer leads to the last word of its record. The movie is record 6, so 0x9002 + 6 *
    // 6 + 4 = 0x902A, and the wait is record 12, at 0x904E.
    EXPECT_EQ(
        Pointers(),
        "00 90 EE EE EE EE EE EE EE EE EE EE 2A 90 EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE 4E 90");
}

TEST_F(GreenTextTest, ReadsBackWhatTheRecordsCanHold) {
    // A gap of one empty line is read back, but the two before FOUR shrink to a plain line break.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"one\ntwo\n\nthree\n\n\nfour", "ONE\nTWO\n\nTHREE\nFOUR"},
        {"\nA<MOVIE1>B<MOVIE3><MOVIE4>", "A\n<MOVIE1>\nB\n<MOVIE3>\n<MOVIE4>"},
        {"<WAIT>\nA", "<WAIT>\nA"},
        {"A+B%)C", "A\nB\n<MOVIE1>\nC"},
        {"A<B>C", "ABC"},
    };
    for (const auto& [typed, shown] : cases) {
        Save(typed);
        EXPECT_EQ(ReadGreenText(image_).Text, shown);
    }
}

TEST_F(GreenTextTest, ShowsUnknownGlyphsAndSkipsEmptyOnes) {
    Save("ABCD");
    image_.WriteWord(kTextBlock + 6 * 2 + 4, 0xD686);
    image_.WriteWord(kTextBlock + 6 * 3 + 4, 0x0000);

    const DecodedText decoded = ReadGreenText(image_);
    EXPECT_EQ(decoded.Text, "AWTF!!!D");
    EXPECT_THAT(decoded.UnknownGlyphs, testing::ElementsAre(0xD686));
}

TEST_F(GreenTextTest, APointerFollowsTheLastOfItsTagsThatFits) {
    // Both movies at the front are followed by a record that starts a new page, so the letters
    // fill records 5 to 780. The third movie and the wait find no room, and pointer 2 stays with
    // the movie in record 3.
    Save("<MOVIE2><MOVIE2>" + QString(776, 'A') + "<MOVIE2><WAIT>");
    EXPECT_EQ(Pointer(2), 0x9002 + 3 * 6 + 4);
    EXPECT_EQ(Pointer(5), 0xEEEE);
    EXPECT_EQ(Record(781), "EE EE EE EE EE EE");

    // A line break takes no record of its own, so 780 letters and the opening record just fit.
    EXPECT_FALSE(EncodeGreenText(QString(780, 'A') + "\n").Chopped);
    EXPECT_TRUE(EncodeGreenText(QString(781, 'A')).Chopped);
}

TEST_F(GreenTextTest, StartsOverAtTheColumnAndLineOfAScript) {
    Save(QString(153, 'A'));
    EXPECT_EQ(Record(152), "05 00 98 04 85 D6");
    EXPECT_EQ(Record(153), "05 00 01 04 85 D6");

    Save("A" + QString(73, '\n') + "AA");
    EXPECT_EQ(Record(2), "05 00 01 96 85 D6");
    EXPECT_EQ(Record(3), "05 00 02 04 85 D6");
}

TEST_F(GreenTextTest, RefusesWhatCannotBeStored) {
    EXPECT_THROW(Save("WHY?"), UnknownCharacter);
    // 4 + 2 * 125 is 254, the last line number that fits in a byte.
    EXPECT_NO_THROW(Save("A" + QString(125, '\n') + "A"));
    EXPECT_THROW(Save("A" + QString(126, '\n') + "A"), Error);

    // 0xEDB0 + 2 + 781 * 6 is exactly 0x10000, the end of the bank.
    image_.WriteWord(kPointers, 0xEDB0);
    EXPECT_NO_THROW(Save("A"));
    image_.WriteWord(kPointers, 0xEDB1);
    EXPECT_THROW(Save("A"), RomError);
}

}  // namespace
}  // namespace telvo
