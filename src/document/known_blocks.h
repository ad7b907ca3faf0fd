#pragma once

#include <vector>

#include "graphics/graphic_set.h"
#include "rom/block_map.h"
#include "room/room_header.h"

namespace telvo {

/// The lists that, with the game's own tables, say where its compressed blocks begin.
struct BlockLists {
    std::vector<RoomId> Rooms;  ///< Whose states name the backgrounds.
    std::vector<PcOffset> LevelEntries;
    std::vector<PcOffset> SpecialGraphics;
    std::vector<CRELocation> CRE;
};

/// The five blocks of every graphic set, the background maps that the states of the rooms name, the
/// listed level data and the special graphics. What a damaged table names past the end of the file, or
/// not at all, is left out.
BlockMap FindKnownBlocks(const RomImage& image, const BlockLists& lists);

}  // namespace telvo
