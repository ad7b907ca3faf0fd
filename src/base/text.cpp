#include "base/text.h"

#include <algorithm>
#include <array>

#include <QStringDecoder>

namespace telvo {
namespace {

/// The characters of bytes 80 to 9F, where the code page differs from Latin-1. Its five unused bytes stand
/// for the control characters of their own number, so that every byte is read and written back as it was.
constexpr std::array<char16_t, 32> kAnsiHigh = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};
constexpr int kAnsiHighStart = 0x80;

}  // namespace

QString DecodeText(ByteSpan bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(AsText(bytes));
    return utf8.hasError() ? QString::fromLatin1(AsText(bytes)) : text;
}

QString DecodeAnsi(ByteSpan bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const std::uint8_t byte : bytes) {
        const bool is_high = byte >= kAnsiHighStart && byte < kAnsiHighStart + int(kAnsiHigh.size());
        text += QChar(is_high ? kAnsiHigh[byte - kAnsiHighStart] : char16_t(byte));
    }
    return text;
}

std::optional<std::uint8_t> AnsiByte(char32_t character) {
    const auto high = std::ranges::find(kAnsiHigh, character);
    if (high != kAnsiHigh.end()) return std::uint8_t(kAnsiHighStart + (high - kAnsiHigh.begin()));
    const bool is_latin1 = character <= 0xFF;
    const bool is_replaced = character >= kAnsiHighStart && character < kAnsiHighStart + kAnsiHigh.size();
    if (is_latin1 && !is_replaced) return std::uint8_t(character);
    return std::nullopt;
}

}  // namespace telvo
