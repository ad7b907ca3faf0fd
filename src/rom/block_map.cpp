/*
 * Answers which known blocks lie near an offset by binary search. The constructor's sort is what
 * makes the searches valid, and nothing changes the list afterwards except replacing the whole
 * map.
 */
#include "rom/block_map.h"

#include <algorithm>
#include <iterator>

namespace telvo {

QString BlockKindName(BlockKind kind) {
    // In the order of the kinds.
    constexpr const char* kNames[] = {"level data",       "CRE graphics",       "CRE tile table",
                                      "scenery graphics", "scenery tile table", "level palette",
                                      "background",       "special graphics"};
    static_assert(std::size(kNames) == int(BlockKind::SpecialGraphics) + 1);
    return kNames[int(kind)];
}

BlockMap::BlockMap(std::vector<KnownBlock> blocks) : blocks_(std::move(blocks)) {
    std::ranges::sort(blocks_);
    // Only entries equal in both start and kind are dropped; different kinds at one start all
    // stay.
    const auto [first, last] = std::ranges::unique(blocks_);
    blocks_.erase(first, last);
}

std::optional<KnownBlock> BlockMap::FirstBlockWithin(PcOffset start, PcOffset end) const {
    // The search skips blocks at `start` itself, and one that begins exactly at `end` does not
    // count as overrun.
    const auto next = std::ranges::upper_bound(blocks_, start, {}, &KnownBlock::Start);
    if (next == blocks_.end() || next->Start >= end) return std::nullopt;
    return *next;
}

std::vector<KnownBlock> BlockMap::NearestAtOrBefore(PcOffset offset) const {
    const auto after = std::ranges::upper_bound(blocks_, offset, {}, &KnownBlock::Start);
    if (after == blocks_.begin()) return {};
    const PcOffset start = std::prev(after)->Start;
    // Goes back to the first block with that start. With starts 100, 200, 200 and 300, offset 250
    // returns both at 200.
    const auto first = std::ranges::lower_bound(blocks_, start, {}, &KnownBlock::Start);
    return {first, after};
}

}  // namespace telvo
