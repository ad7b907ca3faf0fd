/*
 * Checks that engine text turns into readable text and back without losing a byte. Letters are
 * single bytes, while 80 introduces a code whose arguments are shown in braces. The tests also
 * cover where reading stops and how the search steps from one start code to the next.
 */
#include "game/text/engine_text.h"

#include <random>

#include <gmock/gmock.h>

#include "game/text/char_table.h"
#include "support/byte_checks.h"

namespace telvo {
namespace {

TEST(EngineTextTest, ReadsAndWritesTheSameBytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"07 1E 25 25 28 80 7F 16 28 2B 25 1D 80 FC", "Hello\n\\\nWorld\n<FC>\n"},
        {"00 19 1A 33 34 35 36 37 38 39 3A 40 49 4A 4B FF 80 FD", "AZaz.,!?'%=3A09=4A =FF\n<FD>\n"},
        {"80 81 80 81 80 A1 80 C1 80 FE", "|\n|\n||\n|||\n<FE>\n"},
        {"80 15 03 00 80 62 34 12 78 56 80 FF", "<15>{03}\nA\n<62>{1234}{5678}\n<FF>\n"},
        {"80 15 E1 0A 0B 80 61 CD AB 80 FF", "<15>{E1}{0A}{0B}\n<61>{ABCD}\n<FF>\n"},
        {"80 1F E1 00 E9 01 02 60 04 05 06 80 FF", "<1F>{E1}{00}{E9}{0201}{0460}{0605}\n<FF>\n"},
        {"80 62 80 FC 78 56", "<62>{FC80}{5678}\n"},
    };
    // In the last case 80 FC is an argument of code 62, not an end of its own. Reading still
    // finishes both words and stops after 6 bytes; the zeros behind them would otherwise show as
    // A.
    for (const auto& [hex, text] : cases) {
        const Bytes bytes = HexBytes(hex);
        RomImage image(Bytes(0x100, 0x00));
        image.Write(0x10, bytes);

        const EngineText stored = ReadEngineText(image, 0x10);
        EXPECT_EQ(stored.Text, text);
        EXPECT_EQ(stored.Size, std::ssize(bytes));
        EXPECT_EQ(HexText(EncodeEngineText(text)), hex);
    }
}

TEST(EngineTextTest, AnyBytesSurviveBeingShownAndSaved) {
    std::mt19937 random(1);
    Bytes bytes(0x4000);
    for (std::uint8_t& byte : bytes) byte = random() % 4 == 0 ? 0x80 : random() % 0xFC;
    // Random bytes stay below FC, so no end code comes early. The zeros give a code left open at
    // the end its arguments, which would otherwise swallow the closing 80 FC.
    Append(bytes, HexBytes("00 00 00 00 00 00 00 00 00 00 80 FC"));

    EXPECT_EQ(Differences(bytes, EncodeEngineText(ReadEngineText(RomImage(bytes), 0).Text)), "");
}

TEST(EngineTextTest, WithoutAnEndCodeItReadsABankOrToTheEndOfTheImage) {
    const RomImage image(Bytes(0x9000, 0x00));
    const EngineText stored = ReadEngineText(image, 0x10);
    // The text takes 0x8000 bytes, one A for each zero, but Size counts just those up to the
    // bank's end at 0x8000.
    EXPECT_EQ(stored.Text.size(), 0x8000);
    EXPECT_EQ(stored.Size, 0x7FF0);
    EXPECT_EQ(ReadEngineText(image, 0x8FFE).Text, "AA");
    EXPECT_THROW(ReadEngineText(image, 0x9000), RomError);
}

TEST(EngineTextTest, TakesLooseNumbersButNoUnknownCharacter) {
    EXPECT_EQ(HexText(EncodeEngineText("#=3a=5.=")), "FF 3A 05 00");
    EXPECT_EQ(HexText(EncodeEngineText("<60")), "80 60 00 00");
    EXPECT_THROW(EncodeEngineText("a-b"), UnknownCharacter);
}

TEST(EngineTextTest, TheSearchFindsEachStartCodeWithinTheBank) {
    RomImage image(Bytes(0x18000, 0x00));
    image.Write(0x8000, HexBytes("80 E0 80 E1 80 EE 80 F0 80 F1 80 F2 80 E0 80 F3"));
    image.Write(0x10000, HexBytes("80 E0"));

    for (std::uint16_t address = 0x8000; address < 0x800C; address += 2) {
        EXPECT_EQ(FindNextEngineText(image, {0x81, address}), address + 2);
    }
    // What follows is F3, which starts no text, and the E0 at 0x10000 belongs to the next bank.
    EXPECT_EQ(FindNextEngineText(image, {0x81, 0x800C}), std::nullopt);
    EXPECT_EQ(FindNextEngineText(image, {0x81, 0xFFFF}), std::nullopt);
    EXPECT_EQ(FindNextEngineText(image, {0xE0, 0x8000}), std::nullopt);
}

}  // namespace
}  // namespace telvo
