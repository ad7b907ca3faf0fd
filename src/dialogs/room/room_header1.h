#pragma once

#include <vector>

#include "widgets/dialog.h"
#include "widgets/hex_box.h"
#include "widgets/value_list.h"

namespace telvo {

/// Edits the header of the open room. Its OK offers to save and reopen the room.
class RoomHeader1 : public Dialog {
public:
    explicit RoomHeader1(Document& document, QWidget* parent = nullptr);

private:
    void Confirm();

    ValueList* region_;
    std::vector<HexBox*> boxes_;
};

}  // namespace telvo
