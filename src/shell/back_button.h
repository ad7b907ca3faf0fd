#pragma once

#include "document/document.h"
#include "shell/browser_button.h"

namespace telvo {

/// Leads to the room that was open before this one, and so to and fro between the last two.
class BackButton : public BrowserButton {
public:
    BackButton(Document& document, QWidget* parent);

private:
    void Remember(RoomId room);

    RoomId current_room_id_ = 0;
    RoomId previous_room_id_ = 0;
};

}  // namespace telvo
