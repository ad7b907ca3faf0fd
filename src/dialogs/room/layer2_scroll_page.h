#pragma once

#include <cstdint>

#include <QComboBox>

#include "dialogs/room/misc_page.h"

namespace telvo {

/// How fast the open state's background scrolls, and whether it is layer 2. Save Room stores it.
class Layer2ScrollPage : public MiscPage {
public:
    explicit Layer2ScrollPage(std::uint16_t layer2_scroll);

    void Save(Document& document) override;

private:
    QComboBox* x_axis_;
    QComboBox* y_axis_;
    QComboBox* type_;
};

}  // namespace telvo
