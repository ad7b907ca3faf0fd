#pragma once

#include <cstdint>

namespace telvo {

/// The kind of file that palettes are exported to.
enum class PaletteFileFormat : std::uint8_t { Tpl, Pal, Fpl };

}  // namespace telvo
