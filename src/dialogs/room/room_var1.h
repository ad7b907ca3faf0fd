#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "widgets/bit_boxes.h"
#include "widgets/dialog.h"
#include "widgets/hex_box.h"
#include "widgets/scrolled_pages.h"
#include "widgets/value_list.h"

namespace telvo {

/// Edits the open state's RoomVar word and the record that it points to, and writes both at once.
class RoomVar1 : public Dialog {
public:
    explicit RoomVar1(Document& document, QWidget* parent = nullptr);

    /// Shows what the word in the pointer box means, and the record if it leads to one.
    void RoomVarChange();
    void RoomVarSave();

private:
    using Word = std::uint16_t RoomVarRecord::*;

    /// Some bits of a word of the record, and the control that shows them. Bits without one are saved as 0.
    struct Field {
        Word In;
        int Mask;
        std::function<void(int)> Show;
        std::function<int()> Read;
    };

    // Each of these makes a control and adds its field.
    HexBox* Number(const QString& name, Word word, int mask);
    ValueList* List(const QString& name, Word word, int mask, const QStringList& items);
    BitBoxes* Flags(const QString& name, Word word, const std::vector<BitBoxes::Bit>& bits);

    QLayout* MultiVar1Page();
    QLayout* ItemVarPage();
    QLayout* TextVarPage();
    QLayout* CodePage();

    std::vector<Field> fields_;
    HexBox* pointer_ = nullptr;
    ScrolledPages* pages_ = nullptr;
};

}  // namespace telvo
