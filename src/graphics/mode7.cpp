/*
 * Splits interleaved scenery bytes into a tile map from the even offsets and tile pixels from the
 * odd ones, refusing input under 0x8000 bytes.
 */
#include "graphics/mode7.h"

namespace telvo {

std::optional<Mode7Data> SplitMode7(ByteSpan scenery_graphics) {
    constexpr std::size_t kVideoMemoryBytes = 0x8000;
    if (scenery_graphics.size() < kVideoMemoryBytes) return {};
    Mode7Data data;
    // An odd last byte has no partner and is dropped.
    for (std::size_t i = 0; i + 1 < scenery_graphics.size(); i += 2) {
        data.TileMap.push_back(scenery_graphics[i]);
        data.Graphics.push_back(scenery_graphics[i + 1]);
    }
    return data;
}

}  // namespace telvo
