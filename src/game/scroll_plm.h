#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "rom/rom_image.h"
#include "room/room.h"

namespace telvo {

/// The data of a scroll PLM that would turn the room's loaded scroll values into its present ones: a
/// screen and its new value for each change, and then an end byte.
Bytes ScrollChangeList(const Room& room);

/// An address in the bank where `length` bytes fit into blank space, leaving two blank bytes in front
/// in case they end other data.
std::optional<std::uint16_t> FindBlankSpace(const RomImage& image, std::uint8_t bank, int length);

}  // namespace telvo
