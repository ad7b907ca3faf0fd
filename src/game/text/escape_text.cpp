#include "game/text/escape_text.h"

#include <algorithm>

namespace telvo {
namespace {

constexpr CharRun kEscapeCharTable[] = {{0x20, u" !"}, {0x41, kCapitals}};

constexpr std::uint8_t kOpening[] = {0x01, 0x00, 0x02, 0x00};
constexpr int kOpeningSize = sizeof(kOpening);

/// A line header is this as a word, and then the tilemap address of the line.
constexpr std::uint8_t kNewLine = 0x0D;
constexpr int kLineHeaderSize = 4;
constexpr int kLeftMargin = 5;
constexpr int kRowsPerLine = 2;

constexpr std::uint8_t kEnd = 0x00;

// These may be typed in place of "<END>" and of a line break.
constexpr QChar kEndCode = u'0';
constexpr QChar kNewLineCode = u'+';

/// The line header before the first line; empty when the stored text has none.
ByteSpan FirstLineHeader(const RomImage& image, const EscapeText& place) {
    const PcOffset offset = place.Offset + kOpeningSize;
    return image.Byte(offset) == kNewLine ? image.Span(offset, kLineHeaderSize) : ByteSpan();
}

/// The text up to its end, with one character for each line break.
QString CodesUpToEnd(const QString& text) {
    QString codes = Capitals(text) + "<END>";
    codes.replace("\n<END>", QString(kEndCode)).replace("<END>", QString(kEndCode));
    return codes.left(codes.indexOf(kEndCode)).replace('\n', kNewLineCode);
}

}  // namespace

std::optional<QChar> EscapeToText(std::uint8_t byte) {
    return CharacterOf(kEscapeCharTable, byte);
}

std::optional<std::uint8_t> TextToEscape(QChar character) {
    return CodeOf(kEscapeCharTable, character);
}

DecodedText ReadEscapeText(const RomImage& image, const EscapeText& place) {
    const PcOffset first = place.Offset + kOpeningSize + int(FirstLineHeader(image, place).size());
    const PcOffset end = std::min(BankEnd(place.Offset), image.Size());

    DecodedText decoded;
    for (PcOffset offset = first; offset < end;) {
        const std::uint8_t byte = image.Byte(offset);
        offset += byte == kNewLine ? kLineHeaderSize : 1;
        if (byte == kEnd) {
            decoded.Text += "<END>";
            break;
        }
        if (byte == kNewLine) {
            decoded.Text += '\n';
        } else if (const auto character = EscapeToText(byte)) {
            decoded.Text += *character;
        } else {
            decoded.AppendUnknown(byte);
        }
    }
    return decoded;
}

Bytes EncodeEscapeText(const RomImage& image, const EscapeText& place, const QString& text) {
    const QString codes = CodesUpToEnd(text);

    Bytes bytes;
    Append(bytes, kOpening);
    Append(bytes, FirstLineHeader(image, place));
    int row = 0;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (codes[i] == kNewLineCode) {
            row += kRowsPerLine;
            CheckLinePosition(row);
            Append(bytes, Bytes{kNewLine, 0x00, std::uint8_t(row % 16 * 16 + kLeftMargin), place.Screen});
        } else if (const auto byte = TextToEscape(codes[i])) {
            bytes.push_back(*byte);
        } else {
            throw UnknownCharacter(QStringView(codes).mid(i));
        }
    }
    Append(bytes, Bytes{kEnd, kEnd});

    const int room = place.MayOverrun ? BankEnd(place.Offset) - place.Offset : place.Size;
    if (std::ssize(bytes) > room) {
        throw Error(QString("This text takes %1 bytes, but there is room for only %2.\nNothing was saved.")
                        .arg(bytes.size())
                        .arg(room));
    }
    return bytes;
}

}  // namespace telvo
