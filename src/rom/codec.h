#pragma once

#include "base/bytes.h"

// Format 4, the game's compression.

namespace telvo {

/// The most that one stream can hold.
inline constexpr int kLargestBlock = 0x10000;

struct Decompressed {
    Bytes Data;          ///< Empty when the stream is damaged.
    int StreamSize = 0;  ///< The bytes read, the end byte included; for a damaged stream, up to the damage.
    bool IsCut = false;  ///< The bytes ended before the stream did.
};

/// Unpacks the stream at the front of `stream`, which may be any bytes.
Decompressed DecompressBytes(ByteSpan stream);

/// The shortest stream that unpacks to `data`. Throws `Error` for more than `kLargestBlock` bytes.
Bytes RecompressBytes(ByteSpan data);

}  // namespace telvo
