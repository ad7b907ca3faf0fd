#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRect>

#include "game/plm_type.h"
#include "widgets/dialog.h"

namespace telvo {

class HexBox;
class NotesBox;
class PicturePreview;
class ValueList;

/// The pop-up beside a PLM. It edits the room's entry, and shows what the game knows of its type.
/// Make it with `new` and `show` it: it deletes itself when it closes, as it does on losing the focus.
class PLMForm : public Dialog {
public:
    /// `first_block` is the top left block of the PLM's picture, in the screen's coordinates.
    PLMForm(Document& document, int plm_index, QRect first_block, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOut();
    void PlaceBeside(QRect block);
    bool LentFocusToOwnWindow() const;

    void ShowChosenType();
    void LookUpType(std::uint16_t type);
    void SaveItem();
    void SaveDoorCap();
    void Apply();

    int plm_index_;
    PlmType type_;

    QComboBox* type_list_;
    HexBox* high_;
    HexBox* low_;
    PicturePreview* preview_;
    NotesBox* notes_;
    QGroupBox* notes_frame_ = nullptr;

    QGroupBox* item_panel_ = nullptr;
    HexBox* item_type_;
    HexBox* item_value_;
    ValueList* item_music_;
    QPushButton* save_item_;

    QGroupBox* door_cap_panel_ = nullptr;
    HexBox* hits_;
};

}  // namespace telvo
