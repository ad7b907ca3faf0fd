/*
 * Keeps the ids of the last two different rooms and leads back to the earlier one, through a
 * command that shows its errors.
 */
#include "shell/back_button.h"

#include <utility>

#include "shell/navigation.h"

namespace telvo {

BackButton::BackButton(Document& document, QWidget* parent)
    : BrowserButton("BrowserButtons1_2", "Back", parent) {
    Remember(0);
    connect(&document, &Document::RoomLoaded, this, [&] { Remember(document.CurrentRoom().Id); });
    connect(this, &QAbstractButton::clicked, this,
            [&] { RunCommand(document.User(), [&] { OpenListedRoom(document, previous_room_id_); }); });
}

void BackButton::Remember(RoomId room) {
    // Loading the same room again changes nothing. Opening room 5, then 7, leaves 5 as the
    // previous one; going back loads 5 and leaves 7.
    if (room != current_room_id_) previous_room_id_ = std::exchange(current_room_id_, room);
    setEnabled(previous_room_id_ != 0);
    setIcon(QIcon(previous_room_id_ != 0 ? ":/ui/back.png" : ":/ui/back_disabled.png"));
}

}  // namespace telvo
