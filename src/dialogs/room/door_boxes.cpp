/*
 * A row of nine headed hexadecimal boxes is converted to and from a DoorRecord purely by position.
 * The table of fields, the Field enum and the order of DoorRecord::Fields must therefore agree,
 * and a change to one needs the same change in the others.
 */
#include "dialogs/room/door_boxes.h"

#include <tuple>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr QColor kFilledByDirection(215, 235, 255);

// Digits sets the width of a box: 4 for the word values and 2 for the bytes.
constexpr struct {
    const char* Name;
    const char* Heading;
    int Digits;
} kDoorFields[] = {
    {"RoomID", "RoomID", 4},
    {"BitFlag", "Flag", 2},
    {"Direction", "Dir", 2},
    {"Xi", "Xi", 2},
    {"Yi", "Yi", 2},
    {"X", "X", 2},
    {"Y", "Y", 2},
    {"Distance from door", "Distance", 4},
    {"Scroll pointer", "Scroll", 4},
};

}  // namespace

DoorBoxes::DoorBoxes(const QString& name, bool editable) {
    QBoxLayout* row = Row({});
    for (const auto& field : kDoorFields) {
        auto* box = new HexBox(ElementName(name, int(boxes_.size())), field.Digits);
        box->clear();
        box->setToolTip(field.Name);
        box->setReadOnly(!editable);
        if (!editable) {
            // Tab passes over boxes that are just for show, but a click still reaches them so that
            // their text can be copied.
            box->setFocusPolicy(Qt::ClickFocus);
            SetBackColor(box, palette().color(QPalette::Window));
        }
        boxes_.push_back(box);

        QLabel* heading = MakeLabel({}, field.Heading);
        QBoxLayout* column = Column({heading, box});
        column->setAlignment(heading, Qt::AlignHCenter);
        column->setAlignment(box, Qt::AlignHCenter);
        row->addLayout(column);
    }
    // The tint marks the boxes whose values can follow from the direction and screen of the door.
    for (const Field field : {kDirection, kCapX, kCapY, kDistance}) {
        if (editable) SetBackColor(boxes_[field], kFilledByDirection);
    }
    row->setContentsMargins(0, 0, 0, 0);
    setLayout(row);
}

DoorRecord DoorBoxes::Record() const {
    DoorRecord door;
    auto box = boxes_.begin();
    // A fold over the comma operator runs from left to right, so the first box fills the first
    // field, and so on.
    std::apply([&](auto&... fields) { ((fields = (*box++)->Value()), ...); }, DoorRecord::Fields(door));
    return door;
}

void DoorBoxes::SetRecord(const DoorRecord& door, const HexBox* spared) {
    auto next = boxes_.begin();
    const auto show = [&](int value) {
        // The iterator moves on even for the spared box. If it did not, sparing the third box
        // would put the third value into the fourth.
        if (HexBox* box = *next++; box != spared) box->SetValue(value);
    };
    std::apply([&](auto... fields) { (show(fields), ...); }, DoorRecord::Fields(door));
}

}  // namespace telvo
