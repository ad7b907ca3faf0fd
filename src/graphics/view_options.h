#pragma once

#include <optional>

#include "graphics/color.h"
#include "room/level_data.h"

namespace telvo {

inline constexpr int kSmallestTileSize = 4;
inline constexpr int kLargestTileSize = 32;
inline constexpr int kTileSizeStep = 4;

/// How a room is shown.
struct ViewOptions {
    int TileSize = 16;  ///< Pixels for each block.
    Brightness Light = Brightness::Normal;
    bool ShowLayer1 = true;
    bool ShowLayer2 = true;
    bool ShowBTS = true;
    bool TransparentBTS = false;
    bool ShowScrollAreas = false;
    bool ShowEnemies = true;
    bool ShowPLMs = true;
    bool BoxAroundPLMs = false;
    /// Shows the scroll areas too, and clicks change them instead of blocks.
    bool ScrollEditor = false;
    std::optional<BlockType> MarkedType;  ///< Every block of this type gets a marker.

    /// With layer 2 alone on screen, the tools work on it.
    bool Layer2Mode() const { return ShowLayer2 && !ShowLayer1; }

    bool operator==(const ViewOptions&) const = default;
};

}  // namespace telvo
