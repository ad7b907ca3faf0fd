/*
 * The door editor keeps a working copy of a door in its boxes and writes it to the room only on
 * Remember. Input from the boxes, the direction options or the cap button is read as a DoorRecord,
 * adjusted by the door rules against the stored door, and shown again through ShowDoor, which
 * brings the controls into step. Clone doors live in the document's kept data, and their rows in
 * the list match the entries there by index. A clone reaches the room by being transferred to the
 * boxes and then remembered.
 */
#include "dialogs/room/door_form1.h"

#include <QPixmap>

#include "base/hex.h"
#include "dialogs/room/required_room.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kLongestCloneName = 50;
constexpr QSize kCapPicture(48, 48);

}  // namespace

void PrepareCloneDoor(Document& document, QPoint block) {
    // There is a door to keep only where DoorEnteringAt finds one for the clicked block; otherwise
    // the user is told and nothing is asked.
    const auto door = DoorEnteringAt(RequiredRoom(document, LoadStage::Records).Id, block.x(), block.y());
    if (!door) {
        return document.User().Tell("To prepare a Clone Door, you must be clicking on the edge of a screen.",
                                    {}, Icon::Information);
    }
    const QString name =
        document.User()
            .AskText("Give a name to this door setting (50 characters or less).", "Name door setting.", {})
            .value_or(QString());
    // Cancelling the question counts as an empty name, and neither keeps anything. A longer name
    // is cut to 50 characters, and a name that is already in the list gets a second entry.
    if (!name.isEmpty()) document.Kept().CloneDoorList.push_back({name.left(kLongestCloneName), *door});
}

DoorForm1::DoorForm1(Document& document, int block, QWidget* parent)
    : Dialog(document, "DoorForm1", "Door Editor", parent),
      cap_(MakeToggle("Bubble1", {})),
      remember_(CommandButton("Command3", "Remember --->", [this] { RememberCurrentDoor(); })),
      transfer_(CommandButton("Command2", "^---Transfer Properties---^",
                              [this] { ShowAligned(clone_->Record()); })),
      use_for_station_(CommandButton("Command4", "Use Current Door To Point At Save/Load Point", [this] {
          // This indexes by the current row without a test, and relies on EnableButtons to disable
          // the button while no door is selected.
          Doc().Kept().StationDoorOffset = Doc().CurrentRoom().RoomDoors[door_list_->currentRow()].Offset;
      })) {
    door_list_->setObjectName("DoorList1");
    door_list_->setFixedSize(110, 170);
    clone_list_->setObjectName("CloneDoorList1");
    clone_list_->setFixedHeight(100);
    QPushButton* clear = CommandButton("Command1", "Clear Clone Doors", [this] { ClearCloneDoors(); });
    SetContents(Column({
        Group({}, Row({Column({door_, Row({MakeDirections(), Stretch(), remember_}), Stretch(),
                               use_for_station_}),
                       door_list_})),
        transfer_,
        Group({}, Column({Row({clone_, Stretch()}), clone_list_, Row({Stretch(), clear})})),
    }));
    ConnectBoxRules();

    const Room& room = RequiredRoom(document, LoadStage::Whole);
    // The lists are filled before their signals are connected, and rows are chosen after that, so
    // that the choice fills the boxes.
    for (std::size_t door = 0; door < room.RoomDoors.size(); ++door)
        door_list_->addItem("Door $" + PadHex(door, 2));
    for (const CloneDoorEntry& entry : document.Kept().CloneDoorList) clone_list_->addItem(entry.Name);

    connect(door_list_, &QListWidget::currentRowChanged, this, &DoorForm1::RefreshCurrentDoor);
    // A click on the door that is selected already drops what was not remembered.
    connect(door_list_, &QListWidget::clicked, this,
            [this] { RefreshCurrentDoor(door_list_->currentRow()); });
    On(door_list_, &QListWidget::doubleClicked, [this] { TellPointer(); });
    connect(clone_list_, &QListWidget::currentRowChanged, this, &DoorForm1::RefreshCloneDoor);

    // With the focus, a list that has no selection would take its first item as the current one.
    door_->Box(DoorBoxes::kRoom)->setFocus();
    // A door block's BTS byte is the index of its door, so 3 selects "Door $03". An index past the
    // end of the list selects nothing, and the boxes then show a blank door.
    door_list_->setCurrentRow(room.IsDoorBlock(block) ? room.Level.BTSBytes[block] : 0);
    // The newest clone door is chosen. With an empty list the row is -1, and the clone boxes stay
    // empty.
    clone_list_->setCurrentRow(clone_list_->count() - 1);
    if (door_list_->currentRow() < 0) ShowDoor({});
    // Selecting the door ran this while the clone boxes were still empty, and RefreshCloneDoor
    // does not run it, so the transfer button needs another look now.
    EnableButtons();
}

QLayout* DoorForm1::MakeDirections() {
    cap_->setToolTip("I'm a button, you n00b!");
    cap_->setIconSize(kCapPicture);
    cap_->setFixedSize(kCapPicture + QSize(12, 12));
    QBoxLayout* options = Column({});
    options->setSpacing(1);
    for (const char* caption : {"Going RIGHT", "Going LEFT", "Going DOWN", "Going UP"}) {
        auto* option = Named<QRadioButton>(ElementName("Door1", options->count()), caption);
        // The count is taken before the option is added, so the ids are 0 to 3 in caption order.
        // ChosenTravel casts such an id straight to Travel, and ShowDoor goes the other way.
        travel_->addButton(option, options->count());
        options->addWidget(option);
    }
    return Row({cap_, options});
}

void DoorForm1::ConnectBoxRules() {
    // Only a change of the way through the door or of its screen moves the cap: many of the game's doors
    // have theirs elsewhere than those rules put it.
    connect(travel_, &QButtonGroup::idClicked, this, [this] {
        // The option has already changed but the Direction box still holds the old value, so the
        // two differ exactly when a new way was chosen.
        DoorRecord door = door_->Record();
        if (TravelOf(door) != ChosenTravel())
            FollowTravel(door, ChosenTravel(), cap_->isChecked(), StoredDoor());
        ShowDoor(door);
    });
    // The button is a toggle, so the argument is its new state; the way through the door stays as
    // it was.
    connect(cap_, &QPushButton::clicked, this, [this](bool with_cap) {
        DoorRecord door = door_->Record();
        SetDirection(door, TravelOf(door), with_cap);
        ShowDoor(door);
    });
    connect(door_->Box(DoorBoxes::kDirection), &QLineEdit::textEdited, this,
            &DoorForm1::FollowTypedDirection);
    const auto follow_screen = [this](DoorBoxes::Field field,
                                      void (*move_cap)(DoorRecord&, const DoorRecord&)) {
        const HexBox* box = door_->Box(field);
        // box and move_cap are captured by value, because the parameters of follow_screen are gone
        // by the time the user types.
        connect(box, &QLineEdit::textEdited, this, [this, box, move_cap] {
            DoorRecord door = door_->Record();
            move_cap(door, StoredDoor());
            ShowDoor(door, box);
        });
    };
    follow_screen(DoorBoxes::kScreenX, FollowScreenX);
    follow_screen(DoorBoxes::kScreenY, FollowScreenY);
}

void DoorForm1::EnableButtons() {
    remember_->setEnabled(door_list_->currentRow() >= 0);
    use_for_station_->setEnabled(door_list_->currentRow() >= 0);
    // The clone's room box stands for the whole clone door: it is empty until one has been shown.
    transfer_->setEnabled(door_list_->currentRow() >= 0 && clone_->Box(DoorBoxes::kRoom)->IsComplete());
}

void DoorForm1::RefreshCurrentDoor(int door) {
    // Without a selection the boxes keep their content, and just the buttons are updated.
    if (door >= 0) ShowDoor(Doc().CurrentRoom().RoomDoors[door].Record);
    EnableButtons();
}

void DoorForm1::RefreshCloneDoor(int entry) {
    if (entry >= 0) clone_->SetRecord(Doc().Kept().CloneDoorList[entry].Record);
}

void DoorForm1::RememberCurrentDoor() {
    const int door = door_list_->currentRow();
    if (door >= 0) Doc().EditRoom([&](Room& room) { room.RoomDoors[door].Record = door_->Record(); });
}

// Setting the controls here does not start the rules again, since idClicked, clicked and
// textEdited report the user's actions and not changes made by code.
void DoorForm1::ShowDoor(const DoorRecord& door, const HexBox* spared) {
    door_->SetRecord(door, spared);
    const int travel = int(TravelOf(door));
    travel_->button(travel)->setChecked(true);
    cap_->setChecked(HasCap(door));

    // A door with a cap and travel 2 takes telvo_bubble_2.gif, and one without takes
    // telvo_no_bubble_2.gif. If the picture cannot be loaded, the button shows the word "Cap"
    // instead.
    const QPixmap picture(Doc().Folder().File(
        QString("controls/telvo_%1bubble_%2.gif").arg(HasCap(door) ? "" : "no_").arg(travel)));
    // Left to the button, a dense screen would enlarge it with smoothing.
    cap_->setIcon(picture.isNull() ? picture : picture.scaled(kCapPicture * devicePixelRatio()));
    cap_->setText(picture.isNull() ? "Cap" : "");
}

// The record is passed by value, so moving its cap leaves the clone boxes as they were.
void DoorForm1::ShowAligned(DoorRecord door) {
    MoveCapToScreen(door);
    ShowDoor(door);
}

DoorRecord DoorForm1::StoredDoor() const {
    const int door = door_list_->currentRow();
    // With no door selected, the rules compare against a default record.
    return door >= 0 ? Doc().CurrentRoom().RoomDoors[door].Record : DoorRecord{};
}

void DoorForm1::FollowTypedDirection() {
    DoorRecord door = door_->Record();
    // The options and the cap button still show the state before the keystroke, which is how a new
    // way or cap is noticed. A new way takes precedence, since FollowTravel is also given the cap
    // state.
    if (TravelOf(door) != ChosenTravel()) {
        FollowTravel(door, TravelOf(door), HasCap(door), StoredDoor());
    } else if (HasCap(door) != cap_->isChecked()) {
        SetDirection(door, TravelOf(door), HasCap(door));
    }
    const HexBox* box = door_->Box(DoorBoxes::kDirection);
    // The box is left alone while the user is partway through it or when the rules kept its value.
    // A complete value that the rules changed is overwritten with the result.
    ShowDoor(door, box->IsComplete() && box->Value() != door.Direction ? nullptr : box);
}

void DoorForm1::TellPointer() {
    // The door table holds one word per door, so door 3 is read 6 bytes after its start.
    const PcOffset pointer = Doc().CurrentRoom().DoorTableOffset + 2 * door_list_->currentRow();
    User().Tell("Pointer for load station in destination room:   $" + PadHex(Rom().Read().Word(pointer), 4),
                "Pointer to door", Icon::Information);
}

void DoorForm1::ClearCloneDoors() {
    clone_list_->clear();
    // Both lists are emptied together, because RefreshCloneDoor uses the row as an index into the
    // kept one.
    Doc().Kept().CloneDoorList.clear();
}

}  // namespace telvo
