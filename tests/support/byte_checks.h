#pragma once

#include <QString>

#include "base/bytes.h"
#include "support/printers.h"

namespace telvo {

/// Bytes as they are written in a format's description: "E6 E5 00".
Bytes HexBytes(const char* digits);
QString HexText(ByteSpan bytes);

/// Every run of bytes that differs, with what `after` has there: "07A000: 01 02; 07A010: FF".
/// Empty when nothing does.
QString Differences(ByteSpan before, ByteSpan after);

}  // namespace telvo
