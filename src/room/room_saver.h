#pragma once

#include <optional>
#include <vector>

#include "base/prompter.h"
#include "rom/block_map.h"
#include "rom/rom_image.h"
#include "room/room.h"

namespace telvo {

enum class SaveScope {
    Everything,
    PointersOnly,  ///< The header, the state's condition and the state record.
};

struct SaveOptions {
    SaveScope Scope = SaveScope::Everything;
    bool WriteHeader = true;
    /// Where the blocks of level data start. Data that would reach the next one needs a Yes.
    std::vector<PcOffset> LevelEntries;
    /// Where the game's other blocks begin, which the level data must not reach either.
    BlockMap KnownBlocks;
};

struct SaveResult {
    /// The user would not let the level data overrun its space. All else was saved.
    bool LevelDataDeclined = false;
    Bytes Level;               ///< Uncompressed. Empty when only pointers were saved.
    int UsedSpace = 0;         ///< Compressed.
    std::optional<int> Space;  ///< Up to the next block, when there is one.
};

/// Writes a room into an image, and brings what the room knows of its stored form up to date.
/// Throws `Error` halfway through either, so callers pass copies.
SaveResult SaveRoomState(RomImage& image, Room& room, const SaveOptions& options, Prompter& prompter);

}  // namespace telvo
