/*
 * Turns bytes into hex text and back, and sums up the differences between two byte sequences so
 * that tests can compare them as strings.
 */
#include "support/byte_checks.h"

#include <algorithm>

#include <QByteArray>
#include <QStringList>

#include "base/hex.h"

namespace telvo {

Bytes HexBytes(const char* digits) {
    return ToBytes(QByteArray::fromHex(digits));
}

QString HexText(ByteSpan bytes) {
    return QString::fromLatin1(AsText(bytes).toByteArray().toHex(' ').toUpper());
}

QString Differences(ByteSpan before, ByteSpan after) {
    // Returning here keeps the indexing below within both spans.
    if (before.size() != after.size())
        return QString("length %1, was %2").arg(after.size()).arg(before.size());
    if (std::equal(before.data(), before.data() + before.size(), after.data())) return {};

    QStringList runs;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i] == after[i]) continue;
        // Equal bytes end a run: 00 00 00 against 01 02 00 gives "000000: 01 02".
        const std::size_t start = i;
        while (i < after.size() && before[i] != after[i]) ++i;
        runs << PadHex(start, 6) + ": " + HexText(after.subspan(start, i - start));
    }
    return runs.join("; ");
}

}  // namespace telvo
