#pragma once

#include <cstdint>
#include <map>

#include <QComboBox>

#include "dialogs/samus/digits_box.h"
#include "dialogs/samus/transition_panel.h"
#include "game/poses.h"
#include "widgets/dialog.h"
#include "widgets/value_list.h"

namespace telvo {

/// Edits the properties of Samus's poses, and the transitions that keys make between them.
class Poses1 : public Dialog {
public:
    explicit Poses1(Document& document, QWidget* parent = nullptr);

private:
    QWidget* MakeProperties();
    QWidget* MakeTransitions();

    void LoadPose(int pose);
    void LoadTransitions();
    void LoadEntry();
    void SaveProperties();
    void SaveController();
    /// The pointer in the box, with zeros for the digits that are yet to be typed.
    std::uint16_t ListPointer() const;

    QComboBox* poses_;
    std::map<PoseProperty, DigitsBox*> properties_;  ///< All but the movement.
    ValueList* movement_ = new ValueList("MovementList1");
    DigitsBox* pointer_ = new DigitsBox("TransitionPointerText1", 4);
    QComboBox* entries_;
    TransitionPanel* entry_ = new TransitionPanel;
    int pose_ = 0;
};

}  // namespace telvo
