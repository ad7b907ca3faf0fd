#pragma once

#include <vector>

#include <QComboBox>
#include <QPushButton>

#include "widgets/dialog.h"
#include "widgets/hex_box.h"

namespace telvo {

/// Edits the load stations of all areas, one at a time and straight in the image.
class LoadPoints1 : public Dialog {
public:
    explicit LoadPoints1(Document& document, QWidget* parent = nullptr);

private:
    QWidget* MakeRoomButton();
    QWidget* MakeDoorButton();
    void ShowArea();
    void ShowEntry();
    void EnterRoom();
    void Save();

    QComboBox* region_;
    QComboBox* index_;
    std::vector<HexBox*> boxes_;
    QPushButton* save_ = CommandButton("Command1", "Save", [this] { Save(); });
};

}  // namespace telvo
