#pragma once

#include <vector>

#include <QListWidget>

#include "widgets/dialog.h"

namespace telvo {

/// Lets the user choose among the rooms that cover one cell of the map.
class RoomFromMap1 : public Dialog {
public:
    /// `rooms` is not empty.
    RoomFromMap1(Document& document, std::vector<RoomId> rooms, QWidget* parent = nullptr);

    RoomId ChosenRoom() const { return rooms_[list_->currentRow()]; }

private:
    std::vector<RoomId> rooms_;
    QListWidget* list_;
};

}  // namespace telvo
