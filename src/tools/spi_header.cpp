#include "tools/spi_header.h"

#include <cstddef>

namespace telvo {
namespace {

constexpr std::size_t kHeaderSize = 512;

}  // namespace

std::optional<SpiHeader> ParseSpiHeader(ByteSpan file) {
    // A field that is padded with zeros is shown like one that is padded with blanks.
    const auto field = [&](std::size_t offset, std::size_t length) {
        return QString::fromLatin1(AsText(file.subspan(offset, length))).replace(QChar::Null, ' ');
    };
    if (file.size() < kHeaderSize || field(0, 3) != "SPI") return std::nullopt;

    SpiHeader header{
        .Version = field(4, 4),
        .VersionTag = field(8, 8),
        .Author = field(16, 32),
        .Title = field(48, 32),
        .Description = field(80, 432),
    };
    while (header.Title.endsWith(' ')) header.Title.chop(1);
    return header;
}

}  // namespace telvo
