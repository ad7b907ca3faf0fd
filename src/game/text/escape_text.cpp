#include "game/text/escape_text.h"

#include <algorithm>

namespace telvo {
namespace {

constexpr CharRun kEscapeCharTable[] = {{0x20, u" !"}, {0x41, kCapitals}};

constexpr std::uint8_t kOpening[] = {0x01, 0x00, 0x02, 0x00};
constexpr int kOpeningSize = sizeof(kOpening);

/// A line header is this as a word, and then the line's place in the tilemap as a word.
constexpr std::uint8_t kNewLine = 0x0D;
constexpr int kLineHeaderSize = 4;
/// Where the game puts the first line. It leaves an empty row of 32 tiles between lines.
constexpr int kFirstColumn = 5;
constexpr int kLineSpacing = 2 * 32;
constexpr int kLastPlace = 0xFFFF;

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

/// Where the line behind `header` goes. A first line without a header goes where the game's first lines go.
int PlaceOf(const EscapeText& place, ByteSpan header) {
    return header.empty() ? place.Screen << 8 | kFirstColumn : header[2] | header[3] << 8;
}

Bytes LineHeader(int place) {
    CheckLinePosition(place, kLastPlace);
    return {kNewLine, 0x00, std::uint8_t(place & 0xFF), std::uint8_t(place >> 8)};
}

}  // namespace

std::optional<QChar> EscapeToText(std::uint8_t byte) {
    return CharacterOf(kEscapeCharTable, byte);
}

std::optional<std::uint8_t> TextToEscape(QChar character) {
    return CodeOf(kEscapeCharTable, character);
}

StoredEscapeText ReadEscapeText(const RomImage& image, const EscapeText& place) {
    const ByteSpan first_header = FirstLineHeader(image, place);
    const PcOffset end = std::min(BankEnd(place.Offset), image.Size());

    StoredEscapeText stored{{}, {Bytes(first_header.begin(), first_header.end())}};
    DecodedText& decoded = stored.Decoded;
    for (PcOffset offset = place.Offset + kOpeningSize + int(first_header.size()); offset < end;) {
        const std::uint8_t byte = image.Byte(offset);
        if (byte == kNewLine) {
            // A header that the bank cuts short has no line behind it.
            if (end - offset < kLineHeaderSize) break;
            const ByteSpan header = image.Span(offset, kLineHeaderSize);
            stored.LineHeaders.emplace_back(header.begin(), header.end());
            decoded.Text += '\n';
            offset += kLineHeaderSize;
            continue;
        }
        ++offset;
        if (byte == kEnd) {
            decoded.Text += "<END>";
            break;
        }
        if (const auto character = EscapeToText(byte)) {
            decoded.Text += *character;
        } else {
            decoded.AppendUnknown(byte);
        }
    }
    return stored;
}

Bytes EncodeEscapeText(const EscapeText& place, std::span<const Bytes> line_headers, const QString& text) {
    const QString codes = CodesUpToEnd(text);

    Bytes bytes;
    Append(bytes, kOpening);
    std::size_t line = 0;
    Bytes header = line_headers.empty() ? LineHeader(PlaceOf(place, {})) : line_headers[0];
    Append(bytes, header);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (codes[i] == kNewLineCode) {
            ++line;
            header = line < line_headers.size() ? line_headers[line]
                                                : LineHeader(PlaceOf(place, header) + kLineSpacing);
            Append(bytes, header);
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
