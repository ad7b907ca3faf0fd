#pragma once

#include <QButtonGroup>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>

#include "dialogs/room/door_boxes.h"
#include "room/door_rules.h"
#include "widgets/dialog.h"

namespace telvo {

/// Keeps a door that enters the open room at a block (column and row), under a name that it asks for.
void PrepareCloneDoor(Document& document, QPoint block);

/// Edits the doors of the open room, which Save Room stores, and transfers clone doors onto them.
class DoorForm1 : public Dialog {
public:
    /// Starts with the door of that block, or with the first when it is no door block.
    DoorForm1(Document& document, int block, QWidget* parent = nullptr);

    void RefreshCurrentDoor(int door);
    void RefreshCloneDoor(int entry);
    void RememberCurrentDoor();

private:
    QLayout* MakeDirections();
    void ConnectBoxRules();
    void EnableButtons();

    /// Shows a door in the boxes, the options and the cap, as it is.
    void ShowDoor(const DoorRecord& door, const HexBox* spared = nullptr);
    /// The same for a door that comes from elsewhere, whose cap is taken to lie in its screen.
    void ShowAligned(DoorRecord door);
    /// The door in the boxes as the room has it, by which the boxes tell what the user changed.
    DoorRecord StoredDoor() const;
    void FollowTypedDirection();
    Travel ChosenTravel() const { return Travel(travel_->checkedId()); }

    void TellPointer();
    void ClearCloneDoors();

    QListWidget* door_list_ = new QListWidget;
    QListWidget* clone_list_ = new QListWidget;
    DoorBoxes* door_ = new DoorBoxes("DoorProp1", true);
    DoorBoxes* clone_ = new DoorBoxes("CloneDoor1", false);
    QButtonGroup* travel_ = new QButtonGroup(this);
    QPushButton* cap_;
    QPushButton* remember_;
    QPushButton* transfer_;
    QPushButton* use_for_station_;
};

}  // namespace telvo
