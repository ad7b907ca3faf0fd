#include "dialogs/room/layer2_scroll_page.h"

#include "widgets/controls.h"
#include "widgets/hex_digit_items.h"
#include "widgets/layouts.h"

// Each byte of the word has a speed as its high digit and the type as its low one.

namespace telvo {

Layer2ScrollPage::Layer2ScrollPage(std::uint16_t layer2_scroll)
    : x_axis_(MakeList("Layer2ScrollCombo1_0", HexDigitItems())),
      y_axis_(MakeList("Layer2ScrollCombo1_1", HexDigitItems())),
      type_(MakeList("Layer2TypeCombo1", {"Layer 2 background (custom)", "Use BG_Data Pointer"})) {
    x_axis_->setCurrentIndex(layer2_scroll >> 12);
    y_axis_->setCurrentIndex(layer2_scroll >> 4 & 0xF);
    type_->setCurrentIndex(layer2_scroll & 1);
    setLayout(Column({Grid({{"X-axis Scrolling", x_axis_}, {"Y-axis Scrolling", y_axis_}}), type_}));
}

void Layer2ScrollPage::Save(Document& document) {
    const auto byte = [this](const QComboBox* speed) {
        return speed->currentIndex() << 4 | type_->currentIndex();
    };
    document.EditRoom(
        [&](Room& room) { room.CurrentState.Layer2Scroll = byte(x_axis_) << 8 | byte(y_axis_); });
}

}  // namespace telvo
