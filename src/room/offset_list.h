#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"
#include "rom/address.h"

namespace telvo {

/// Reads a data file of one hexadecimal offset on each line, such as the room list. Users edit these
/// by hand, so any line end will do and lines without an offset are passed over.
std::vector<PcOffset> ParseOffsetList(ByteSpan text);

/// How many bytes lie between `offset` and the next listed offset above it; nothing when there is none.
std::optional<int> SpaceAt(PcOffset offset, const std::vector<PcOffset>& listed);

}  // namespace telvo
