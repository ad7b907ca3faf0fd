#include "game/text/engine_text.h"

#include <algorithm>
#include <concepts>

#include "base/hex.h"
#include "game/text/char_table.h"

namespace telvo {
namespace {

constexpr std::uint8_t kControl = 0x80;
constexpr std::uint8_t kStartCodes[] = {0xE0, 0xE1, 0xEE, 0xF0, 0xF1, 0xF2};
constexpr std::uint8_t kEndCodes[] = {0xFC, 0xFD, 0xFE, 0xFF};

constexpr CharRun kQteCharTable[] = {
    {0x00, kCapitals}, {0x1A, u"abcdefghijklmnopqrstuvwxyz"},
    {0x34, u".,!?'%"}, {0x40, kDigits},
    {0x4B, u" "},      {kControl, u"<"},
};

/// The short form of a code without arguments.
struct Marker {
    const char* Sequence;
    const char* Shown;
};

/// A longer marker stands before those that it contains.
constexpr Marker kMarkers[] = {{"<C1>", "|||"}, {"<A1>", "||"}, {"<81>", "|"}, {"<7F>", "\\"}};

/// Calls `take` with the width in bytes of each argument of a code; it returns the argument's low byte.
/// Each rule looks at the value taken last, so an argument can call for further ones.
void ForEachArgument(std::uint8_t code, std::invocable<int> auto take) {
    std::uint8_t last = code;
    if (last >= 0x10 && last <= 0x1F) last = take(1);
    if (last == 0xE1) {
        take(1);
        last = take(1);
    }
    if ((last >= 0x62 && last <= 0x65) || last == 0xE8 || last == 0xE9) {
        take(2);
        last = take(2);
    }
    if (last == 0x60 || last == 0x61) take(2);
}

/// Where the control byte first stands before one of `codes`, be it inside an argument.
std::optional<int> FindCode(ByteSpan bytes, ByteSpan codes) {
    const auto found = std::ranges::adjacent_find(bytes, [&](std::uint8_t first, std::uint8_t second) {
        return first == kControl && std::ranges::count(codes, second) > 0;
    });
    if (found == bytes.end()) return std::nullopt;
    return int(found - bytes.begin());
}

/// The bytes from `offset` up to `end` or to the end of the image.
ByteSpan Between(const RomImage& image, PcOffset offset, PcOffset end) {
    const ByteSpan rest = image.From(offset);
    return rest.first(std::min<std::size_t>(rest.size(), end - offset));
}

/// Gives each control sequence a line of its own.
QString BreakIntoLines(QString text) {
    for (const Marker& marker : kMarkers) text.replace(marker.Sequence, QString("\n%1\n").arg(marker.Shown));
    text.replace(">", ">\n")
        .replace("<", "\n<")
        .replace("}", "}\n")
        .replace("\n{", "{")
        .replace("\n\n", "\n");
    return text.startsWith('\n') ? text.mid(1) : text;
}

}  // namespace

QString QTEToText(std::uint8_t byte) {
    const auto character = CharacterOf(kQteCharTable, byte);
    return character ? QString(*character) : "=" + PadHex(byte, 2);
}

std::optional<std::uint8_t> TextToQTE(QChar character) {
    if (character == '#') return 0xFF;
    return CodeOf(kQteCharTable, character);
}

EngineText ReadEngineText(const RomImage& image, PcOffset offset) {
    const ByteSpan bytes = image.Span(offset, std::clamp(image.Size() - offset, 1, kBankSize));
    const auto end_code = FindCode(bytes, kEndCodes);
    const int length = end_code ? *end_code + 2 : int(bytes.size());

    // A sequence that has begun is read whole, even past the end, so that saving it changes nothing.
    PcOffset next = offset;
    const auto take_byte = [&] { return image.ByteOrZero(next++); };

    QString text;
    while (next < offset + length) {
        const std::uint8_t byte = take_byte();
        text += QTEToText(byte);
        if (byte != kControl) continue;

        const std::uint8_t code = take_byte();
        text += PadHex(code, 2) + ">";
        ForEachArgument(code, [&](int width) {
            const std::uint8_t low = take_byte();
            const QString high = width == 2 ? PadHex(take_byte(), 2) : QString();
            text += "{" + high + PadHex(low, 2) + "}";
            return low;
        });
    }
    return {BreakIntoLines(text), std::min(next, BankEnd(offset)) - offset};
}

Bytes EncodeEngineText(const QString& text) {
    QString plain = text;
    for (const Marker& marker : kMarkers) plain.replace(marker.Shown, marker.Sequence);
    plain.remove('\n').remove('{').remove('}');

    QStringView rest = plain;
    const auto take = [&](int count) {
        const QStringView taken = rest.left(count);
        rest = rest.sliced(taken.size());
        return taken;
    };
    const auto take_byte = [&] { return std::uint8_t(ParseHex(take(2))); };

    Bytes bytes;
    while (!rest.isEmpty()) {
        const bool is_number = rest.front() == '=';
        const auto known = TextToQTE(rest.front());
        if (!is_number && !known) throw UnknownCharacter(rest);
        take(1);
        bytes.push_back(is_number ? take_byte() : *known);
        if (bytes.back() != kControl) continue;

        const std::uint8_t code = take_byte();
        bytes.push_back(code);
        take(1);  // The ">".
        ForEachArgument(code, [&](int width) {
            Bytes argument(width);
            std::generate(argument.rbegin(), argument.rend(), take_byte);
            Append(bytes, argument);
            return argument.front();
        });
    }
    return bytes;
}

bool HasEndCode(ByteSpan bytes) {
    return FindCode(bytes, kEndCodes).has_value();
}

std::optional<std::uint16_t> FindNextEngineText(const RomImage& image, SnesAddress address) {
    const PcOffset offset = SnesToPc(address);
    const auto distance = FindCode(Between(image, offset + 1, BankEnd(offset)), kStartCodes);
    if (!distance) return std::nullopt;
    return PcToSnes(offset + 1 + *distance).Address;
}

}  // namespace telvo
