#pragma once

#include <optional>
#include <span>

#include <QRgb>

#include "base/prompter.h"
#include "rom/rom_file.h"

namespace telvo {

/// Writes the palette of a graphic set (1 to 29), and returns the image as written. Its room ends at the
/// next palette of any set. Nothing when it is longer than that and the user declines. Colours that the
/// image holds already are not written again.
std::optional<RomImage> SaveLevelPalette(const RomFile& rom, int set_number, std::span<const QRgb> colors,
                                         Prompter& user);

}  // namespace telvo
