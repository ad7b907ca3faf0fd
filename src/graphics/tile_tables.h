#pragma once

#include "base/bytes.h"
#include "graphics/graphic_set.h"
#include "room/level_data.h"

namespace telvo {

inline constexpr int kCRETileTableSize = 2048;

/// The two tile tables of a set, with their blocks numbered as a room numbers them.
struct TileTables {
    TileTables(const GraphicSet& set, bool without_cre)
        : CRE(set.CRETileTable), Scenery(set.SceneryTileTable), WithoutCRE(without_cre) {}

    Bytes CRE;
    Bytes Scenery;
    bool WithoutCRE;  ///< Then the scenery's blocks start at 0, not at 256.

    /// The highest block that has an entry, and that a room can use.
    int LastBlock() const;
    bool Has(int block) const;
    /// Zeros for a block without an entry.
    TileTableEntry Entry(int block) const;
    /// Does nothing for a block without an entry.
    void Store(int block, const TileTableEntry& entry);

    /// The tiles of a placed block, mirrored as it is.
    TileTableEntry TilesOf(BlockWord word) const;
};

}  // namespace telvo
