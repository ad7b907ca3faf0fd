/*
 * Collects the places where compressed blocks start, from the graphic set table, the background
 * pointers of the listed rooms' states and the lists that the caller passes in. `BlockFinder`
 * gathers them one source after another and finally gives them up as a `BlockMap`. Damage in one
 * source costs only entries of that source: offsets outside the image are dropped, and read errors
 * in room data are caught where they occur.
 */
#include "document/known_blocks.h"

#include "base/error.h"
#include "game/background.h"
#include "room/state_list.h"
#include "room/state_record.h"

namespace telvo {
namespace {

class BlockFinder {
public:
    // Keeps a reference only, so the image must outlive the finder.
    explicit BlockFinder(const RomImage& image) : image_(image) {}

    void Add(PcOffset start, BlockKind kind) {
        if (image_.Contains(start)) blocks_.push_back({start, kind});
    }

    void AddGraphicSets() {
        for (int set = 1; set <= kGraphicSetCount; ++set) {
            const PcOffset entry_offset = GraphicSetEntryOffset(set);
            // Ends the walk over the sets altogether, keeping the blocks of the sets before it.
            if (!image_.Contains(entry_offset, kStoredSize<GraphicSetEntry>)) return;
            const auto entry = image_.Read<GraphicSetEntry>(entry_offset);
            Add(SnesToPc(entry.TileTable), BlockKind::SceneryTileTable);
            Add(SnesToPc(entry.Graphics), BlockKind::SceneryGraphics);
            Add(SnesToPc(entry.Palette), BlockKind::LevelPalette);
        }
    }

    void AddBackgrounds(RoomId room) {
        std::vector<StateListEntry> states;
        try {
            ReadStateList(image_, room, states);
        } catch (const Error&) {
            // The states before the damage still name their backgrounds.
        }
        for (const StateListEntry& state : states) {
            // Skips this state alone, since the next one's record may still lie inside the file.
            if (!image_.Contains(state.RecordOffset, kStoredSize<StateRecord>)) continue;
            const std::uint16_t pointer = image_.Read<StateRecord>(state.RecordOffset).BGDataPointer;
            if (!PointsIntoRom(pointer)) continue;
            try {
                // Rooms and states that share a map each add it; repeats are not filtered here.
                if (const auto map = FindBackgroundMap(image_, pointer)) Add(*map, BlockKind::Background);
            } catch (const Error&) {
                // Background data past the end of the file names no map.
            }
        }
    }

    // Moves the list out, so it can be called only on a finder that is being given up, after the
    // last `Add`.
    BlockMap Map() && { return BlockMap(std::move(blocks_)); }

private:
    const RomImage& image_;
    std::vector<KnownBlock> blocks_;
};

}  // namespace

BlockMap FindKnownBlocks(const RomImage& image, const BlockLists& lists) {
    BlockFinder finder(image);
    finder.AddGraphicSets();
    for (const CRELocation& cre : lists.CRE) {
        finder.Add(cre.Graphics, BlockKind::CREGraphics);
        finder.Add(cre.TileTable, BlockKind::CRETileTable);
    }
    for (const RoomId room : lists.Rooms) finder.AddBackgrounds(room);
    for (const PcOffset level : lists.LevelEntries) finder.Add(level, BlockKind::LevelData);
    for (const PcOffset graphic : lists.SpecialGraphics) finder.Add(graphic, BlockKind::SpecialGraphics);
    return std::move(finder).Map();
}

}  // namespace telvo
