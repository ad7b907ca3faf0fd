#pragma once

#include "document/document.h"

namespace telvo {

/// Opens a room in its standard state. Throws `Error` when the room list does not have it.
void OpenListedRoom(Document& document, const StoredRoomId& room);

/// The same for the room that the settings name, if they name one.
void OpenMostRecentRoom(Document& document);

/// Opens the most recent room, or else the first of the list.
void OpenFirstRoom(Document& document);

}  // namespace telvo
