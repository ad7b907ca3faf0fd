#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "rom/address.h"

// The game packs its compressed blocks back to back, and nothing in a stream says where it should end.
// Where the other blocks begin is what tells a stream that ran on over them from a healthy one.

namespace telvo {

enum class BlockKind {
    LevelData,
    CREGraphics,
    CRETileTable,
    SceneryGraphics,
    SceneryTileTable,
    LevelPalette,
    Background,
    SpecialGraphics,
};

/// As the editors call it: "CRE tile table".
QString BlockKindName(BlockKind kind);

struct KnownBlock {
    PcOffset Start = 0;
    BlockKind Kind = BlockKind::LevelData;

    auto operator<=>(const KnownBlock&) const = default;
};

/// Where the compressed blocks that the game's tables name begin. Blocks may share a start.
class BlockMap {
public:
    BlockMap() = default;
    explicit BlockMap(std::vector<KnownBlock> blocks);

    const std::vector<KnownBlock>& Blocks() const { return blocks_; }

    /// The first block that begins after `start` and before `end`: the one that a stream from `start` to
    /// `end` runs on over.
    std::optional<KnownBlock> FirstBlockWithin(PcOffset start, PcOffset end) const;
    /// The blocks that begin last at or before `offset`, all at the same start.
    std::vector<KnownBlock> NearestAtOrBefore(PcOffset offset) const;

private:
    std::vector<KnownBlock> blocks_;  ///< In order of their starts.
};

}  // namespace telvo
