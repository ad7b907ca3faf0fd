#pragma once

#include <vector>

#include <QString>

#include "room/doors.h"

namespace telvo {

/// A door into some room, kept under a name until it is transferred onto a real one.
struct CloneDoorEntry {
    QString Name;
    DoorRecord Record;
};

/// What one window leaves for another, or for its own next opening. It lasts until the program ends.
struct HandOver {
    std::vector<CloneDoorEntry> CloneDoorList;
    /// The door record that the load-station editor offers; 0 for none.
    PcOffset StationDoorOffset = 0;
    /// The door record that rooms count as entered through, which chooses their FX1 entry; 0 for none.
    PcOffset EntryDoorOffset = 0;
};

}  // namespace telvo
