#pragma once

#include <span>
#include <vector>

#include <QRgb>
#include <QString>

#include "base/prompter.h"
#include "document/document.h"

// How the palette editors trade colours with other programs. Both operations throw `FileError`.

namespace telvo {

/// Writes the colours as they are, in the format of the preferences, and tells the user where.
/// `path_stem` is the path without its extension.
void ExportPaletteFile(Document& document, std::span<const QRgb> colors, const QString& path_stem);

/// Asks for a file and reads its first colours: `palette_count` of a palette file, and the other two
/// counts of a 4-bit and an 8-bit bitmap. Empty when nothing was read, which the user has been told.
std::vector<QRgb> ImportPaletteFile(Prompter& user, int palette_count, int bitmap4_count, int bitmap8_count);

/// The path stem of a file in the image's folder.
QString BesideImage(const RomFile& rom, const QString& name);

/// The colours as the console can show them: each part without its low three bits.
std::vector<QRgb> CutToFiveBits(std::span<const QRgb> colors);

}  // namespace telvo
