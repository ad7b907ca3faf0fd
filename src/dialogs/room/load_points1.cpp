/*
 * Lets the user pick an area and a load station, edit its seven words as hex, and write them back
 * to the image. One table of member pointers drives both directions: ShowEntry copies an entry
 * into the boxes, and Save copies the boxes into an entry. Choosing an area runs ShowArea, which
 * refills the index list and ends in ShowEntry; choosing an index runs ShowEntry alone. Reading
 * and writing both find the entry from the two lists, so the lists decide what is being edited.
 */
#include "dialogs/room/load_points1.h"

#include <cstdint>

#include <QCursor>
#include <QMenu>
#include <QSignalBlocker>

#include "base/hex.h"
#include "game/load_stations.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// Positions of the first three rows of kStationFields, and so of their boxes in boxes_. Moving one
// of those rows means changing this order too.
enum Box { kRoom, kDoor, kUnknown };

// The row order fixes what boxes_[i] holds: the constructor makes one box per row, and ShowEntry
// and Save use the same index for box and field.
constexpr struct {
    const char* Label;
    std::uint16_t LoadStationEntry::*Value;
    const char* ToolTip = "";
} kStationFields[] = {
    {"RoomID", &LoadStationEntry::RoomPointer, "RoomID of save/load point"},
    {"Door Data", &LoadStationEntry::DoorPointer, "Door Data for a door that points to this room"},
    {"Unknown", &LoadStationEntry::UnknownWord, "Almost always 0000, rarely 0001"},
    {"Scroll X", &LoadStationEntry::ScrollX},
    {"Scroll Y", &LoadStationEntry::ScrollY},
    {"Samus Y (from top)", &LoadStationEntry::SamusY},
    {"Samus X (from middle)", &LoadStationEntry::SamusX},
};

}  // namespace

LoadPoints1::LoadPoints1(Document& document, QWidget* parent)
    : Dialog(document, "LoadPoints1", " Load Stations", parent),
      region_(MakeList("RegionCombo1", {kAreaNames.begin(), kAreaNames.end()})),
      index_(MakeList("ASINDEX1")) {
    std::vector<LayoutItems> rows;
    for (const auto& field : kStationFields) {
        // Taken before emplace_back below, so it is the position that the new box will get: 0 for
        // RoomID, 1 for Door Data.
        const int index = int(boxes_.size());
        QWidget* label = index == kRoom ? MakeRoomButton() : MakeLabel({}, field.Label);
        label->setToolTip(field.ToolTip);
        rows.push_back({boxes_.emplace_back(new HexBox(ElementName("ASTEXT", index), 4)), label});
    }
    rows[kDoor].back() = Row({MakeDoorButton(), rows[kDoor].back()});
    SetBackColor(boxes_[kUnknown], QColor(255, 200, 220));

    QLabel* title = MakeLabel("Label1", "Load Points (8) and Other");
    SetBold(title);
    index_->setMinimumContentsLength(3);
    SetContents(
        Column({title, Row({"Region", region_, "Index", index_}), Group({}, Grid(rows)),
                Row({Stretch(), save_, CommandButton("Command2", "Done/Cancel", [this] { reject(); })})}));

    // A region number past the end of the list falls back to the first area.
    const int area = document.CurrentRoom().Header.Region;
    region_->setCurrentIndex(area < region_->count() ? area : 0);
    ShowArea();
    // Connected after the first ShowArea, so that choosing the start area above does not fill the
    // list twice.
    On(region_, &QComboBox::currentIndexChanged, [this] { ShowArea(); });
    On(index_, &QComboBox::currentIndexChanged, [this] { ShowEntry(); });
}

QWidget* LoadPoints1::MakeRoomButton() {
    auto* menu = Named<QMenu>("mnuRoomIDCommand", "RoomID", this);
    QAction* use_current = menu->addAction("Use CURRENT Room For This Load Point");
    On(use_current, &QAction::triggered,
       [this] { boxes_[kRoom]->SetValue(PcToSnes(Doc().CurrentRoom().Id).Address); });
    On(menu->addAction("ENTER This Room"), &QAction::triggered, [this] { EnterRoom(); });
    return CommandButton("RoomIDCommand1", kStationFields[kRoom].Label, [this, menu, use_current] {
        // Checked at each opening of the menu, because the other action can change the open room
        // while this window stays up.
        use_current->setEnabled(Doc().CurrentRoom().Id != 0);
        menu->exec(QCursor::pos());
    });
}

// An offset of 0 means that there is no door to offer: the button shows 0000 and is disabled. The
// pointer is captured here, so a click fills in the value from when the window was made.
QWidget* LoadPoints1::MakeDoorButton() {
    const PcOffset door = Doc().Kept().StationDoorOffset;
    const std::uint16_t pointer = door == 0 ? 0 : PcToSnes(door).Address;
    QPushButton* button = CommandButton("DoorDataCommand1", "<- " + PadHex(pointer, 4),
                                        [this, pointer] { boxes_[kDoor]->SetValue(pointer); });
    button->setToolTip(kStationFields[kDoor].ToolTip);
    button->setEnabled(door != 0);
    return button;
}

void LoadPoints1::ShowArea() {
    // Refilling would emit currentIndexChanged, since the first item added becomes the current
    // one. With signals blocked, ShowEntry runs once, at the end, on the complete list.
    const QSignalBlocker blocker(index_);
    index_->clear();
    save_->setEnabled(false);
    const int count = LoadStationCount(Rom().Read(), region_->currentIndex());
    for (int index = 0; index < count; ++index) index_->addItem(Hex(index).rightJustified(2, '0'));
    ShowEntry();
}

// Save stays disabled unless the boxes show the chosen entry.
void LoadPoints1::ShowEntry() {
    save_->setEnabled(false);
    for (HexBox* box : boxes_) box->clear();
    // An area without stations leaves the current index at -1, which must not reach
    // LoadStationOffset.
    if (index_->count() == 0) return;

    const RomImage image = Rom().Read();
    const auto entry = image.Read<LoadStationEntry>(
        LoadStationOffset(image, region_->currentIndex(), index_->currentIndex()));
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->SetValue(entry.*kStationFields[i].Value);
    save_->setEnabled(true);
}

// Goes by the number in the box, whether it was saved or not, and opens the room only if the
// document lists it.
void LoadPoints1::EnterRoom() {
    const std::uint16_t pointer = boxes_[kRoom]->Value();
    const RoomId room = SnesToPc(kRoomBank, pointer);
    if (!PointsIntoRom(pointer) || !Doc().IsListed(room)) return User().Tell("This room is not in the list!");
    Doc().OpenRoom(room);
}

// Replaces the whole entry with what the boxes show and leaves the window open for the next one.
void LoadPoints1::Save() {
    LoadStationEntry entry;
    for (std::size_t i = 0; i < boxes_.size(); ++i) entry.*kStationFields[i].Value = boxes_[i]->Value();
    Rom().Edit([&](RomImage& image) {
        image.Write(LoadStationOffset(image, region_->currentIndex(), index_->currentIndex()), entry);
    });
}

}  // namespace telvo
