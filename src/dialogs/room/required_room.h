#pragma once

#include "base/error.h"
#include "document/document.h"

namespace telvo {

/// The open room, for a window that needs it loaded that far. Throws `Error` when it is not.
inline const Room& RequiredRoom(const Document& document, LoadStage needed) {
    const Room& room = document.CurrentRoom();
    if (room.Loaded >= needed) return room;
    throw Error(room.Id == 0 ? "No room is open."
                             : "This room did not load completely, so it cannot be edited.");
}

}  // namespace telvo
