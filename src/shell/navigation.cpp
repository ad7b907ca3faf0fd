/*
 * Opens rooms by the identifier kept in the settings, after checking it against the room list.
 */
#include "shell/navigation.h"

#include "base/error.h"

namespace telvo {

void OpenListedRoom(Document& document, const StoredRoomId& room) {
    if (!room.Damaged.empty() || !document.IsListed(room.Room)) {
        throw Error("Room " + room.Text() + " is not in the room list.");
    }
    document.OpenRoom(room.Room);
}

void OpenMostRecentRoom(Document& document) {
    const StoredRoomId recent = document.Preferences().MostRecentRoom;
    if (recent.IsEmpty()) return document.User().Tell("No rooms have been opened on this ini file.");
    OpenListedRoom(document, recent);
}

void OpenFirstRoom(Document& document) {
    const StoredRoomId recent = document.Preferences().MostRecentRoom;
    // A remembered room that fails to open is reported by RunCommand, and the first listed room is
    // tried instead. With an empty list no room is opened.
    if (!recent.IsEmpty() && RunCommand(document.User(), [&] { OpenListedRoom(document, recent); })) return;
    if (!document.RoomList().empty()) document.OpenRoom(document.RoomList().front());
}

}  // namespace telvo
