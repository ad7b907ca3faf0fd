#pragma once

#include <span>

#include <QComboBox>

#include "game/game_behavior.h"
#include "widgets/dialog.h"
#include "widgets/hex_box.h"

namespace telvo {

/// Edits the values of `behavior_table.h` on six pages. Every control changes the working copy at once,
/// and "SAVE" writes all of it.
class GameBehavior1 : public Dialog {
public:
    explicit GameBehavior1(Document& document, QWidget* parent = nullptr);

private:
    QLayout* StartPage();
    QLayout* GeneralPage();
    QLayout* PickUpPage();
    QLayout* NonBeamPage();
    QLayout* BlendPage();

    HexBox* Box(const QString& name, GameValue value);
    /// A caption and a box for each value, one under the other.
    QLayout* Boxes(std::span<const BehaviorValue> entries);
    /// Has a list, whose items' data are their values, show and change a value.
    void Bind(QComboBox* list, const BehaviorValue& entry);

    GameBehavior values_;
};

}  // namespace telvo
