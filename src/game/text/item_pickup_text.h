#pragma once

#include <cstdint>

#include <QString>

#include "rom/rom_image.h"

// The line in the box that announces an item. It can only be read.

namespace telvo {

inline constexpr int kItemPickupLength = 19;

/// "@" is the morph ball, and "*" a tile that the table lacks.
QChar ItemTextToText(std::uint8_t tile);

/// Without the spaces around it.
QString ReadItemPickupText(const RomImage& image);

}  // namespace telvo
