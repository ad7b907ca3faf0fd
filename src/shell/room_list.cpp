/*
 * Fills a drop-down list with the document's rooms and keeps its selection in step with the open
 * room. A choice goes to the document, whose RoomLoaded signal brings the selection up to date.
 */
#include "shell/room_list.h"

#include "widgets/controls.h"

namespace telvo {

RoomList::RoomList(Document& document, QWidget* parent)
    : BrowserList("mdbCombo", 73, parent),
      document_(document),
      hint_(Named<QLabel>("newmdbText1", "CLICK", this)) {
    for (const RoomId room : document.RoomList()) addItem(RoomIdText(room), room);

    hint_->setGeometry(2, 2, 50, 17);
    hint_->setAlignment(Qt::AlignCenter);
    Blink();
    blink_timer_.callOnTimeout(this, &RoomList::Blink);
    blink_timer_.start(500);

    // Needed after filling, because a combo box selects its first entry by itself. With no room
    // open, this clears that selection.
    ShowOpenRoom();
    connect(&document, &Document::RoomLoaded, this, &RoomList::ShowOpenRoom);
    connect(this, &QComboBox::activated, this, &RoomList::Open);
}

void RoomList::Open(int index) {
    // When the room does not open, the selection returns to the one that is still open.
    if (!RunCommand(document_.User(), [&] { document_.OpenRoom(itemData(index).toInt()); })) ShowOpenRoom();
}

void RoomList::ShowOpenRoom() {
    const RoomId room = document_.CurrentRoom().Id;
    // A room may be listed twice, and stepping through the list has to get past the second entry.
    if (currentData() != room) setCurrentIndex(findData(room));
    if (room == 0) return;
    blink_timer_.stop();
    hint_->hide();
}

void RoomList::Blink() {
    hint_is_yellow_ = !hint_is_yellow_;
    SetBackColor(hint_, hint_is_yellow_ ? Qt::yellow : Qt::red);
}

}  // namespace telvo
