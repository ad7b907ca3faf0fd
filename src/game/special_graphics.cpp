/*
 * Splits a text file into lines, cut or padded to one for each special graphic, and empties those
 * that are not a nonzero hex number.
 */
#include "game/special_graphics.h"

#include "base/hex.h"
#include "base/text.h"

namespace telvo {

QStringList ParseSpecialGraphicsOffsets(ByteSpan file) {
    QStringList offsets = DecodeText(file).split('\n');
    offsets.resize(kSpecialGraphicsList.size());
    for (QString& offset : offsets) {
        offset = offset.trimmed();
        if (HexKeyFilter(offset) != offset.toUpper() || ParseHex(offset) == 0) offset.clear();
    }
    return offsets;
}

}  // namespace telvo
