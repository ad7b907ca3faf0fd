#pragma once

#include <vector>

#include "dialogs/room/blend_list.h"
#include "widgets/bit_boxes.h"
#include "widgets/dialog.h"
#include "widgets/hex_box.h"
#include "widgets/value_list.h"

namespace telvo {

/// Edits the liquid and the effects of the open state. Save Room stores them.
class FX1_1 : public Dialog {
    Q_OBJECT

public:
    /// Whether the open state has an entry to edit. Tells the user why when it has not.
    static bool HasEntry(Document& document);

    explicit FX1_1(Document& document, QWidget* parent = nullptr);

signals:
    /// With the type that is chosen in the window, whether it is remembered or not.
    void Layer3EditorRequested(int layer3_type);

private:
    QLayout* MakeValues(const FX1Entry& entry);
    QWidget* MakePages(const FX1Entry& entry);
    void RememberChanges();

    std::vector<HexBox*> words_;
    HexBox* delay_ = nullptr;
    HexBox* palette_blend_ = nullptr;
    ValueList* layer3_type_ = nullptr;
    std::vector<BitBoxes*> bits_;
    BlendList* a_blend_ = nullptr;
    BlendList* b_blend_ = nullptr;
};

}  // namespace telvo
