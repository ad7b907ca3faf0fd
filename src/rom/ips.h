#pragma once

#include "base/bytes.h"

// IPS patches: "PATCH", records, "EOF", then optionally a 3-byte length to cut the file to. A record is a
// 3-byte offset, a 2-byte length and that many bytes; or with length 0, a 2-byte count and a byte to
// repeat. Numbers are big-endian. Offsets are file offsets, so a copier header counts like any other bytes.

namespace telvo {

/// The patch that turns `unchanged` into `changed`, which may be longer or shorter.
/// Throws `Error` if `changed` is too large for the format's offsets.
Bytes CreateIps(ByteSpan unchanged, ByteSpan changed);

/// What `patch` makes of `file`. A record past the end lengthens the file, and a gap is zeros.
/// Throws `Error`, with the reason, if the patch is damaged.
Bytes ApplyIps(ByteSpan patch, ByteSpan file);

}  // namespace telvo
