/*
 * Reads the item line out of the image, one tilemap word for each character.
 */
#include "game/text/item_pickup_text.h"

#include "game/text/char_table.h"

namespace telvo {
namespace {

constexpr PcOffset kItemPickupText = 0x2878B;  // $85:878B

// The digits begin with 1, so tile 00 is "1" and tile 09 is "0".
constexpr CharRun kItemPickupCharTable[] = {
    {0x00, u"1234567890%"}, {0x4E, u" "}, {0xC8, u"&@"}, {0xE0, kCapitals}, {0xFA, u".,"}, {0xFE, u"?!"},
};

}  // namespace

QChar ItemTextToText(std::uint8_t tile) {
    return CharacterOf(kItemPickupCharTable, tile).value_or(u'*');
}

QString ReadItemPickupText(const RomImage& image) {
    QString text;
    for (const auto word : image.ReadArray<std::uint16_t>(kItemPickupText, kItemPickupLength)) {
        // Only the low byte picks the character.
        text += ItemTextToText(word & 0xFF);
    }
    return text.trimmed();
}

}  // namespace telvo
