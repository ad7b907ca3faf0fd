#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QRgb>
#include <QString>

#include "base/bytes.h"
#include "graphics/palette_file_format.h"

// The files that tile editors keep palettes in: a header, then 256 entries of red, green and blue.

namespace telvo {

/// With its dot, in lower case.
QString PaletteFileExtension(PaletteFileFormat format);
/// By the extension. One that is not known stands for the format without a header.
PaletteFileFormat PaletteFormatOf(const QString& path);

/// The entries after `colors` are black.
Bytes EncodePaletteFile(std::span<const QRgb> colors, PaletteFileFormat format);
/// The first `count` colours, or as many as the file has. Its header is skipped unchecked.
std::vector<QRgb> DecodePaletteFile(ByteSpan file, PaletteFileFormat format, int count);

/// The first colours of a Windows bitmap's table, or as many as it has: `count4` of a 4-bit bitmap and
/// `count8` of an 8-bit one. Nothing for any other depth.
std::optional<std::vector<QRgb>> DecodeBitmapColors(ByteSpan file, int count4, int count8);

}  // namespace telvo
