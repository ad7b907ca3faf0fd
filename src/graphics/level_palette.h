#pragma once

#include <optional>
#include <span>

#include <QRgb>

#include "base/prompter.h"
#include "rom/block_map.h"
#include "rom/rom_file.h"

namespace telvo {

/// Tells the user when the bytes of the palette at `offset` do not unpack.
void TellIfPaletteDoesNotUnpack(Prompter& user, const RomImage& image, PcOffset offset);

/// Writes the palette of a graphic set (1 to 29), and returns the image as written. Its room ends at the
/// next palette of any set; of a palette whose stream is damaged or does not unpack, at the first byte
/// that is not free. Nothing when it is longer than that and the user declines. The stored palette keeps
/// its length and the colours past `colors`, and nothing is written when the colours are those stored.
std::optional<RomImage> SaveLevelPalette(const RomFile& rom, const BlockMap& known, int set_number,
                                         std::span<const QRgb> colors, Prompter& user);

}  // namespace telvo
