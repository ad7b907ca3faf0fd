#pragma once

#include <cstdint>

#include "editing/tile_defaults.h"
#include "widgets/dialog.h"
#include "widgets/hex_box.h"

namespace telvo {

/// Asks for the default type and BTS of a tile. It has no way to cancel.
class MakeDefaults : public Dialog {
public:
    MakeDefaults(Document& document, TileDefault offered, QWidget* parent = nullptr);

    TileDefault Values() const { return {type_, BTSValue(bts_->Value())}; }
    /// Whether the next tile is to be offered these values instead of its own.
    bool KeepsValues() const { return keeps_values_; }

private:
    std::uint8_t type_;
    HexBox* bts_;
    bool keeps_values_ = false;
};

}  // namespace telvo
