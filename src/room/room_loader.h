#pragma once

#include <QString>

#include "rom/block_map.h"
#include "rom/rom_image.h"
#include "room/room.h"

namespace telvo {

/// Hidden modes for particular hacks, chosen by the last letter of the program's name.
enum class NameSwitch {
    None,
    Q,  ///< The CRE graphics lie at a fixed place, and each load dumps the compressed level data.
    D,  ///< Rooms with an index from $A0 have their enemies in bank $EF.
    S,  ///< Rooms with an index from $80 have their enemies in bank $A2.
};

/// `program_name` is without folder and extension.
NameSwitch NameSwitchOf(const QString& program_name);

struct LoadOptions {
    std::uint8_t PLMBank = kRoomBank;
    PcOffset EntryDoorOffset = 0;  ///< The door that the room is entered through, if any.
    NameSwitch Switch = NameSwitch::None;
    /// Where the game's blocks begin, which the level pointer must not lead into.
    BlockMap KnownBlocks;
};

struct LoadResult {
    Room Loaded;         ///< As far as it could be read; see its `LoadStage`.
    QString Problem;     ///< What stopped the load, for the user. Empty when the room is whole.
    QString Notice;      ///< What the user should know of a whole room before saving it.
    Decompressed Level;  ///< The level data as the codec gave it.
};

/// Loads one state of a room with its doors, enemies and PLMs. Takes any image and never throws.
LoadResult LoadRoomState(const RomImage& image, RoomId id, StateChoice choice = {},
                         const LoadOptions& options = {});

}  // namespace telvo
