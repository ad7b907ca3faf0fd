#include <gmock/gmock.h>

#include "game/text/area_names.h"
#include "game/text/item_pickup_text.h"
#include "support/byte_checks.h"
#include "support/case_table.h"

namespace telvo {
namespace {

TEST(AreaNamesTest, ANameIsCentredAndReadsBackWithoutItsMargins) {
    const TextTriple cases[] = {
        {"az,09", "01 01 01 30 49 01 04 0D 01 01 01 01", "AZ 09"},
        {"%.?!ABCDEFGH", "02 4A 4B 4C 30 31 32 33 34 35 36 37", "%.?!ABCDEFGH"},
        {"", "01 01 01 01 01 01 01 01 01 01 01 01", ""},
        {"straßenbahn!", "42 43 41 30 01 34 3D 31 30 37 3D 4C", "STRA ENBAHN!"},
    };
    for (const auto& [typed, tiles, shown] : cases) {
        // Each cell shows a "Q" before, which none of the names has where it lies, so every word is written.
        const RomImage before(Bytes(0x12000, 0x40));
        RomImage image = before;
        WriteAreaName(image, 2, typed);
        EXPECT_EQ(Differences(before.File(), image.File()),
                  "01169F: " + QString(tiles).replace(" ", " 38 ") + " 38");
        EXPECT_EQ(ReadAreaName(image, 2), shown);
    }
    EXPECT_EQ(AreaNamesToText(0x03), ' ');
}

TEST(AreaNamesTest, ACellThatShowsWhatItShowedKeepsItsWord) {
    RomImage image(Bytes(0x12000, 0xEE));
    // A tile that the table lacks shows a space, as a typed comma is one.
    image.Write(0x1169F, HexBytes("03 20 01 28 01 28 01 28 01 28 30 38 31 28 01 28 01 28 01 28 01 28 01 28"));
    const RomImage before = image;

    WriteAreaName(image, 2, ",,ab,,");
    EXPECT_EQ(Differences(before.File(), image.File()), "");
    WriteAreaName(image, 2, "AC");
    EXPECT_EQ(Differences(before.File(), image.File()), "0116AB: 32 38");
}

TEST(ItemPickupTextTest, ReadsTheLowBytesOfNineteenWords) {
    RomImage image(Bytes(0x29000, 0x28));
    PcOffset offset = 0x2878B;
    for (const std::uint8_t tile : HexBytes("4E 4E 00 08 09 0A 4E C8 C9 E0 F9 FA FB FC FE FF 4E 4E 4E")) {
        image.WriteByte(offset, tile);
        offset += 2;
    }
    EXPECT_EQ(ReadItemPickupText(image), "190% &@AZ.,*?!");
}

}  // namespace
}  // namespace telvo
