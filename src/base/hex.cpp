/*
 * Converts numbers to upper-case hexadecimal digits and back, with one digit test shared by the
 * parser and the filter.
 */
#include "base/hex.h"

namespace telvo {
namespace {

/// -1 for a character that is no digit.
int DigitValue(QChar character) {
    const char16_t code = character.unicode();
    if (code >= '0' && code <= '9') return code - '0';
    if (code >= 'A' && code <= 'F') return code - 'A' + 10;
    if (code >= 'a' && code <= 'f') return code - 'a' + 10;
    return -1;
}

}  // namespace

QString Hex(std::uint32_t value) {
    return QString::number(value, 16).toUpper();
}

QString PadHex(std::uint32_t value, int width) {
    // Padding comes first, then the cut: at width 4, 1F becomes 001F and 12345 becomes 2345.
    return Hex(value).rightJustified(width, '0').right(width);
}

int ParseHex(QStringView text) {
    int value = 0;
    // Seven digits fill 28 bits at most, so the int cannot overflow.
    for (const QChar character : text.left(7)) {
        const int digit = DigitValue(character);
        if (digit < 0) break;
        value = value * 16 + digit;
    }
    return value;
}

QString HexKeyFilter(QStringView text) {
    QString digits;
    for (const QChar character : text) {
        if (DigitValue(character) >= 0) digits += character.toUpper();
    }
    return digits;
}

}  // namespace telvo
