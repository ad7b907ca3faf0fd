/*
 * Turns a room's block number into an entry of one of two tables. Has, Entry and Store share
 * EntryBytes, so they agree on which blocks exist, and TilesOf builds on Entry to apply a placed
 * block's flips.
 */
#include "graphics/tile_tables.h"

#include <algorithm>
#include <span>

namespace telvo {
namespace {

constexpr int kEntrySize = kStoredSize<TileTableEntry>;
constexpr int kMostSceneryBlocks = 768;

int FirstSceneryBlock(const TileTables& tables) {
    return tables.WithoutCRE ? 0 : kCREBlocks;
}

/// Empty for a block beyond the end of its table.
auto EntryBytes(auto& tables, int block) {
    // With the CRE present, block 255 gives -1 and is read from the CRE table, while block 256
    // gives scenery entry 0. The span below is read-only or writable as `tables` is const or not,
    // which lets Store write through it.
    const int scenery_entry = block - FirstSceneryBlock(tables);
    const std::span table(scenery_entry < 0 ? tables.CRE : tables.Scenery);
    const int position = (scenery_entry < 0 ? block : scenery_entry) * kEntrySize;
    const bool exists =
        block >= 0 && block <= tables.LastBlock() && position + kEntrySize <= std::ssize(table);
    return exists ? table.subspan(position, kEntrySize) : table.first(0);
}

}  // namespace

int TileTables::LastBlock() const {
    const int scenery_blocks = std::min(int(Scenery.size()) / kEntrySize, kMostSceneryBlocks);
    // An empty scenery table without the CRE would give -1. The 0 returned instead is still
    // refused by the size test in EntryBytes.
    return std::max(FirstSceneryBlock(*this) + scenery_blocks - 1, 0);
}

bool TileTables::Has(int block) const {
    return !EntryBytes(*this, block).empty();
}

TileTableEntry TileTables::Entry(int block) const {
    return Decode<TileTableEntry>(EntryBytes(*this, block));
}

void TileTables::Store(int block, const TileTableEntry& entry) {
    if (Has(block)) std::ranges::copy(Encode(entry), EntryBytes(*this, block).begin());
}

TileTableEntry TileTables::TilesOf(BlockWord word) const {
    const TileTableEntry stored = Entry(word.Number());
    // Bit 0 of a quarter is its column and bit 1 its row, so XOR swaps them. Flipped across,
    // quarter 0 comes from 1; flipped both ways, from 3.
    const int mirror = (word.FlippedAcross() ? 1 : 0) | (word.FlippedDown() ? 2 : 0);
    TileTableEntry tiles;
    for (int quarter = 0; quarter < 4; ++quarter) {
        tiles[quarter] = stored[quarter ^ mirror];
        if (word.FlippedAcross()) tiles[quarter].FlipAcross();
        if (word.FlippedDown()) tiles[quarter].FlipDown();
    }
    return tiles;
}

}  // namespace telvo
