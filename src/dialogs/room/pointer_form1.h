#pragma once

#include <vector>

#include <QPushButton>

#include "dialogs/room/bank_label.h"
#include "room/state_pointers.h"
#include "widgets/dialog.h"
#include "widgets/hex_box.h"

namespace telvo {

/// Points the open state at other data, or moves its data elsewhere. The window is modeless: `show` it,
/// and it follows whichever room is open.
class PointerForm1 : public Dialog {
public:
    explicit PointerForm1(Document& document, QWidget* parent = nullptr);

    /// Shows the room's pointers in place of whatever was typed.
    void RefreshPointerForm();

private:
    QLayout* MakeRows();
    QLayout* MakeCalculator();
    StatePointerSet TypedPointers() const;
    void SavePointers();
    void Calculate();

    HexBox* level_data_ = new HexBox("PointerText1_0", 6);
    std::vector<HexBox*> words_;
    BankLabel* plm_bank_ = new BankLabel("PLMBankLabel1", "$16B6E and $204AC", Icon::Information, User());
    QPushButton* save_ = CommandButton("Command1", "Save Pointers", [this] { SavePointers(); });
    HexBox* bank_ = new HexBox("PointerOffsetText1_0", 2);
    HexBox* address_ = new HexBox("PointerOffsetText1_1", 4);
    StatePointerSet shown_;
};

}  // namespace telvo
