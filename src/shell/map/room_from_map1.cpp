/*
 * Lets the user pick one of several rooms that share a point of the map. The map editor runs it as
 * a modal dialog and opens the chosen room only if it was accepted, which a double click and Enter
 * Room both do.
 */
#include "shell/map/room_from_map1.h"

#include <utility>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

/// Wide enough for the title.
constexpr QSize kListSize(290, 120);

}  // namespace

RoomFromMap1::RoomFromMap1(Document& document, std::vector<RoomId> rooms, QWidget* parent)
    : Dialog(document, "RoomFromMap1", "More than one room found!", parent),
      rooms_(std::move(rooms)),
      list_(Named<QListWidget>("List1")) {
    list_->setFixedSize(kListSize);
    list_->setFont(FixedFont(20));
    SetBold(list_);
    // Added in the order of `rooms_`, so that a row's number is also the room's index there.
    for (const RoomId room : rooms_) list_->addItem(RoomIdText(room));
    // Selects a row from the start, so that the default button has a room to act on at once.
    list_->setCurrentRow(0);
    On(list_, &QListWidget::itemDoubleClicked, [this] { accept(); });

    QPushButton* enter = CommandButton("Command2", "Enter Room", [this] { accept(); });
    enter->setDefault(true);
    QPushButton* cancel = CommandButton("Command1", "Cancel", [this] { done(Rejected); });

    QLabel* note = MakeNote(
        "Label1", "More than one room is on this part of the map. Select a room from the list to open it.",
        kListSize.width());
    note->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    note->setMargin(4);

    RemoveCloseBox();
    SetContents(Column({list_, enter, cancel, note}));
}

}  // namespace telvo
