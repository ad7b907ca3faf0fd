#pragma once

#include <cstdint>

#include <QString>

#include "rom/rom_image.h"

// The names above the map of the pause screen.

namespace telvo {

inline constexpr int kAreaNameLength = 12;

/// A tile or a character that the table lacks becomes a space.
QChar AreaNamesToText(std::uint8_t tile);
std::uint8_t TextToAreaNames(QChar character);

/// The name of area 0 to 6, without the spaces that centre it.
QString ReadAreaName(const RomImage& image, int area);
/// Writes a name in capitals and centred; an odd space goes to the right. A cell that shows the character
/// that it showed before keeps its word.
void WriteAreaName(RomImage& image, int area, const QString& name);

}  // namespace telvo
