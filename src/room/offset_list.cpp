/*
 * Turns a text of hexadecimal offsets into a list and measures the gap from an offset to the next
 * one listed.
 */
#include "room/offset_list.h"

#include <QString>
#include <QStringList>

#include "base/hex.h"

namespace telvo {

std::vector<PcOffset> ParseOffsetList(ByteSpan text) {
    std::vector<PcOffset> offsets;
    // A CR LF pair becomes two line ends, and the empty line between them is dropped below.
    for (const QString& line : QString::fromUtf8(AsText(text)).replace('\r', '\n').split('\n')) {
        const PcOffset offset = ParseHex(line.trimmed());
        if (offset > 0) offsets.push_back(offset);
    }
    return offsets;
}

std::optional<int> SpaceAt(PcOffset offset, const std::vector<PcOffset>& listed) {
    std::optional<int> space;
    for (const PcOffset next : listed) {
        // The smallest gap wins, so the list need not be sorted: from 0x100, entries 0x300 and
        // 0x180 give 0x80.
        if (next > offset && (!space || next - offset < *space)) space = next - offset;
    }
    return space;
}

}  // namespace telvo
