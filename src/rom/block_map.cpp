#include "rom/block_map.h"

#include <algorithm>

namespace telvo {

QString BlockKindName(BlockKind kind) {
    switch (kind) {
        case BlockKind::LevelData:
            return "level data";
        case BlockKind::CREGraphics:
            return "CRE graphics";
        case BlockKind::CRETileTable:
            return "CRE tile table";
        case BlockKind::SceneryGraphics:
            return "scenery graphics";
        case BlockKind::SceneryTileTable:
            return "scenery tile table";
        case BlockKind::LevelPalette:
            return "level palette";
        case BlockKind::Background:
            return "background";
        case BlockKind::SpecialGraphics:
            return "special graphics";
    }
    return {};
}

BlockMap::BlockMap(std::vector<KnownBlock> blocks) : blocks_(std::move(blocks)) {
    std::ranges::sort(blocks_);
    const auto [first, last] = std::ranges::unique(blocks_);
    blocks_.erase(first, last);
}

std::optional<KnownBlock> BlockMap::FirstBlockWithin(PcOffset start, PcOffset end) const {
    const auto next = std::ranges::upper_bound(blocks_, start, {}, &KnownBlock::Start);
    if (next == blocks_.end() || next->Start >= end) return std::nullopt;
    return *next;
}

std::vector<KnownBlock> BlockMap::NearestAtOrBefore(PcOffset offset) const {
    const auto after = std::ranges::upper_bound(blocks_, offset, {}, &KnownBlock::Start);
    if (after == blocks_.begin()) return {};
    const PcOffset start = std::prev(after)->Start;
    const auto first = std::ranges::lower_bound(blocks_, start, {}, &KnownBlock::Start);
    return {first, after};
}

}  // namespace telvo
