#pragma once

#include <vector>

#include <QWidget>

#include "room/doors.h"
#include "widgets/hex_box.h"

namespace telvo {

/// The nine values of a door in a row of boxes, which are named as elements of `name`.
class DoorBoxes : public QWidget {
public:
    enum Field { kRoom, kBitFlag, kDirection, kCapX, kCapY, kScreenX, kScreenY, kDistance, kScroll };

    /// The boxes start empty.
    DoorBoxes(const QString& name, bool editable);

    HexBox* Box(Field field) const { return boxes_[field]; }
    DoorRecord Record() const;
    /// Leaves the text of `spared` alone, so that the user can type on in it.
    void SetRecord(const DoorRecord& door, const HexBox* spared = nullptr);

private:
    std::vector<HexBox*> boxes_;
};

}  // namespace telvo
