#pragma once

#include <optional>

#include <QString>

#include "base/bytes.h"

namespace telvo {

/// What a plug-in's description file (.spi) says of it. All texts but the title keep their padding.
struct SpiHeader {
    QString Version;
    QString VersionTag;
    QString Author;
    QString Title;
    QString Description;
};

/// Nothing unless the file starts with a whole header that has the signature.
std::optional<SpiHeader> ParseSpiHeader(ByteSpan file);

}  // namespace telvo
