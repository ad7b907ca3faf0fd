#pragma once

#include <QStackedWidget>

#include "widgets/bit_boxes.h"
#include "widgets/dialog.h"
#include "widgets/value_list.h"

namespace telvo {

/// Edits the condition under which the open state applies. Save Room stores it.
class States1 : public Dialog {
public:
    explicit States1(Document& document, QWidget* parent = nullptr);

private:
    TestCode ChosenCode() const { return TestCode(codes_->Value()); }
    void ShowPageOfCode();
    void Keep();

    ValueList* codes_ = new ValueList("TestCodeList1", 4);
    BitBoxes* bosses_ = new BitBoxes("Bit1", BitBoxes::OfByte(), Qt::UpArrow);
    ValueList* events_ = new ValueList("EventCombo1");
    QStackedWidget* pages_ = new QStackedWidget;
};

}  // namespace telvo
