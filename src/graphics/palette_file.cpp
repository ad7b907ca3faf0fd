/*
 * Converts between lists of colours and palette files, and reads the colour table of a bitmap. The
 * entry types name their fields in file order, which lets DecodeColors read both the red-first and
 * the blue-first layout. Encoding writes 256 entries behind the format's header, while decoding
 * returns fewer colours than asked for when the bytes run out.
 */
#include "graphics/palette_file.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include <QByteArrayView>

#include "rom/record.h"

namespace telvo {
namespace {

constexpr int kEntryCount = 256;

struct PaletteFileEntry {
    std::uint8_t Red = 0, Green = 0, Blue = 0;

    static constexpr auto Fields(auto& self) { return std::tie(self.Red, self.Green, self.Blue); }
};

// The fourth byte carries no colour, but it must be listed to keep the entries four bytes apart.
struct BmpPaletteEntry {
    std::uint8_t Blue = 0, Green = 0, Red = 0, Reserved = 0;

    static constexpr auto Fields(auto& self) {
        return std::tie(self.Blue, self.Green, self.Red, self.Reserved);
    }
};

struct Format {
    const char* Extension;
    QByteArrayView Header;
};

/// Indexed by `PaletteFileFormat`.
constexpr Format kFormats[] = {{".tpl", {"TPL\0", 4}}, {".pal", {}}, {".fpl", {"\6FTP1.0", 7}}};

// Positions in a bitmap file. Its information header begins with its own size.
constexpr int kBmpPixelOffset = 10;
constexpr int kBmpInfoHeader = 14;
constexpr int kBmpBitCount = 28;
constexpr std::uint32_t kShortestBmpInfoHeader = 40;

/// Up to `count` entries from `start` on.
template <typename Entry>
std::vector<QRgb> DecodeColors(ByteSpan file, std::size_t start, std::size_t count) {
    // Limiting `start` keeps the unsigned subtraction from wrapping when the file ends before it.
    // The division drops an incomplete last entry: 100 bytes from 4 on hold 96 / 3 = 32 entries.
    const std::size_t present = (file.size() - std::min(start, file.size())) / kStoredSize<Entry>;
    std::vector<QRgb> colors;
    for (const Entry& entry : DecodeArray<Entry>(file, start, std::min(count, present))) {
        colors.push_back(qRgb(entry.Red, entry.Green, entry.Blue));
    }
    return colors;
}

}  // namespace

QString PaletteFileExtension(PaletteFileFormat format) {
    return kFormats[int(format)].Extension;
}

PaletteFileFormat PaletteFormatOf(const QString& path) {
    for (const PaletteFileFormat format : {PaletteFileFormat::Tpl, PaletteFileFormat::Fpl}) {
        if (path.endsWith(PaletteFileExtension(format), Qt::CaseInsensitive)) return format;
    }
    return PaletteFileFormat::Pal;
}

Bytes EncodePaletteFile(std::span<const QRgb> colors, PaletteFileFormat format) {
    std::vector<PaletteFileEntry> entries;
    for (const QRgb color : colors) {
        entries.push_back(
            {std::uint8_t(qRed(color)), std::uint8_t(qGreen(color)), std::uint8_t(qBlue(color))});
    }
    // Pads with zeros, which are black, and also cuts off whatever goes beyond 256 colours.
    entries.resize(kEntryCount);
    return Encode(kFormats[int(format)].Header, entries);
}

std::vector<QRgb> DecodePaletteFile(ByteSpan file, PaletteFileFormat format, int count) {
    return DecodeColors<PaletteFileEntry>(file, kFormats[int(format)].Header.size(), count);
}

std::optional<std::vector<QRgb>> DecodeBitmapColors(ByteSpan file, int count4, int count8) {
    const int depth = Decode<std::uint16_t>(file, kBmpBitCount);
    if (depth != 4 && depth != 8) return {};

    // A smaller stated size counts as 40, so the table never starts before 14 + 40 = 54.
    const std::size_t header_size =
        std::max(Decode<std::uint32_t>(file, kBmpInfoHeader), kShortestBmpInfoHeader);
    const std::size_t table = kBmpInfoHeader + header_size;
    // A table holds only the colours in use, and the pixels that follow it are no colours.
    const std::size_t pixels = Decode<std::uint32_t>(file, kBmpPixelOffset);
    // With the table at 54 and the pixels at 118, 64 bytes remain, which is 16 colours. A pixel
    // offset that lies before the table is ignored.
    if (pixels >= table) file = file.first(std::min(pixels, file.size()));
    return DecodeColors<BmpPaletteEntry>(file, table, depth == 4 ? count4 : count8);
}

}  // namespace telvo
