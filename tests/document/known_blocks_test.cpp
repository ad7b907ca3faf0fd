/*
 * Checks the map of compressed blocks that is gathered from an image's tables, rooms and level
 * entries. One test walks the map of the whole sample, tests each stream against the capacity for
 * its kind and counts the kinds. The other hands the search an image that breaks off inside a
 * table and expects it to return what can still be reached.
 */
#include "document/known_blocks.h"

#include "game/background.h"
#include "game/compressed_block.h"
#include "game/special_graphics.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using KnownBlocksTest = EditorTest;

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added. Until then such a kind gets 0.
int CapacityOf(BlockKind kind) {
    switch (kind) {
        case BlockKind::CREGraphics:
        case BlockKind::SceneryGraphics:
            return kTileGraphicsCapacity;
        case BlockKind::CRETileTable:
        case BlockKind::SceneryTileTable:
            return kTileTableCapacity;
        case BlockKind::LevelPalette:
            return kLevelPaletteCapacity;
        case BlockKind::Background:
            return kBackgroundCapacity;
        case BlockKind::LevelData:
        case BlockKind::SpecialGraphics:
            return kLargestBlock;
    }
    return 0;
}

TEST_F(KnownBlocksTest, EveryBlockOfTheSampleIsFoundAndNoneIsDamaged) {
    Doc().OpenRoom(sample::kSmallRoom);
    const RomImage image = Image();
    const BlockMap known = Doc().KnownBlocks(image);
    std::map<BlockKind, int> counts;
    for (const KnownBlock& block : known.Blocks()) {
        ++counts[block.Kind];
        // The map goes in along with the image, and an empty text means no damage. The start is
        // printed in hex to find the block in the image.
        EXPECT_EQ(StreamDamage(image, known, block.Start, CapacityOf(block.Kind)), "")
            << BlockKindName(block.Kind).toStdString() << " " << std::hex << block.Start;
    }
    // The last entry of the level data marks where the free space behind it ends.
    EXPECT_EQ(counts, (std::map<BlockKind, int>{{BlockKind::LevelData, 251},
                                                {BlockKind::CREGraphics, 1},
                                                {BlockKind::CRETileTable, 1},
                                                {BlockKind::SceneryGraphics, 16},
                                                {BlockKind::SceneryTileTable, 14},
                                                {BlockKind::LevelPalette, 25},
                                                {BlockKind::Background, 3},
                                                {BlockKind::SpecialGraphics, 17}}));
}

TEST_F(KnownBlocksTest, AFileCutShortNamesWhatItHolds) {
    // It ends in the middle of the table of graphic sets, before the state records and the graphics.
    const Bytes whole = Image().File();
    // Entries are nine bytes long: three stay whole and the fourth keeps four bytes, so the file
    // ends at 0x7E6C1.
    const RomImage cut(Bytes(whole.begin(), whole.begin() + 0x7E6A2 + 9 * 3 + 4));
    const BlockMap known = FindKnownBlocks(
        cut, {.Rooms = {sample::kFirstRoom, sample::kRoomWithBackground}, .LevelEntries = {0x100, 0x2142BB}});
    // Of the two level entries only the first is a block, as the last one just ends the space
    // before it.
    EXPECT_EQ(known.Blocks(), (std::vector<KnownBlock>{{0x100, BlockKind::LevelData}}));
}

}  // namespace
}  // namespace telvo
