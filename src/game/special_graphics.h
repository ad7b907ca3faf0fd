#pragma once

#include <array>

#include <QStringList>

#include "base/bytes.h"
#include "rom/codec.h"

namespace telvo {

/// A compressed picture of the title, the intro or the ending.
struct SpecialGraphic {
    const char* Name;
    const char* Kind;  ///< The format to choose in a tile editor.
};

/// They may fill the whole video memory, so only a stream that does not unpack is damaged, and that is
/// told when they are ripped.
inline constexpr int kSpecialGraphicsCapacity = kLargestBlock;

/// In the order of the lines of `special_gfx.txt`.
inline constexpr std::array<SpecialGraphic, 17> kSpecialGraphicsList = {{
    {"Title 1", "Mode 7 8bpp"},
    {"Title 2", "4bpp"},
    {"Mode 7 Metroid", "Mode 7 8bpp"},
    {"Ship Escape", "Mode 7 8bpp"},
    {"Font 1", "2bpp gb"},
    {"Font 2", "2bpp gb"},
    {"Intro 1", "4bpp"},
    {"Intro 2", "4bpp"},
    {"Colony", "4bpp"},
    {"Zebes", "4bpp"},
    {"Ending 1", "4bpp"},
    {"Ending 2", "4bpp"},
    {"Ending 3", "4bpp"},
    {"Font 3", "2bpp/gb or 4bpp?"},
    {"Zebes Boom", "4bpp"},
    {"Zebes Mode 7", "Mode 7 8bpp"},
    {"SM Logo", "4bpp"},
}};

/// The offset of each special graphic as that file spells it; empty where its line is no offset.
QStringList ParseSpecialGraphicsOffsets(ByteSpan file);

}  // namespace telvo
