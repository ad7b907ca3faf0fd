#include "shell/navigation.h"

#include "base/error.h"

namespace telvo {

void OpenListedRoom(Document& document, RoomId room) {
    if (!document.IsListed(room)) throw Error("Room " + RoomIdText(room) + " is not in the room list.");
    document.OpenRoom(room);
}

void OpenMostRecentRoom(Document& document) {
    const RoomId recent = document.Preferences().MostRecentRoom;
    if (recent == 0) return document.User().Tell("No rooms have been opened on this ini file.");
    OpenListedRoom(document, recent);
}

void OpenFirstRoom(Document& document) {
    const RoomId recent = document.Preferences().MostRecentRoom;
    if (recent > 0 && RunCommand(document.User(), [&] { OpenListedRoom(document, recent); })) return;
    if (!document.RoomList().empty()) document.OpenRoom(document.RoomList().front());
}

}  // namespace telvo
