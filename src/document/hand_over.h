#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "game/species.h"
#include "game/tilemap_word.h"
#include "graphics/graphic_set.h"
#include "room/doors.h"

namespace telvo {

/// A door into some room, kept under a name until it is transferred onto a real one.
struct CloneDoorEntry {
    QString Name;
    DoorRecord Record;
};

/// What one window leaves for another, or for its own next opening. It lasts until the program ends.
struct HandOver {
    /// The palette row that the graphics editor holds for pasting.
    std::array<SnesColor, kPaletteRowColors> PaletteHolder{};
    /// The tile last taken up in the graphics editor or the background editor: the latter's brush.
    TilemapWord DragValue;
    std::vector<CloneDoorEntry> CloneDoorList;
    /// The species editor's clipboard, and the species that it was copied from; nothing while it is empty.
    EnemyDna DnaClipboard;
    std::optional<QString> DnaClipboardSpecies;
    /// The door record that the load-station editor offers; 0 for none.
    PcOffset StationDoorOffset = 0;
    /// The door record that rooms count as entered through, which chooses their FX1 entry; 0 for none.
    PcOffset EntryDoorOffset = 0;
};

}  // namespace telvo
