#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "widgets/dialog.h"
#include "widgets/hex_box.h"

namespace telvo {

/// Writes the changes to the open room's scroll values into the image, as the data of a scroll PLM.
class SaveScrollPLM1 : public Dialog {
public:
    explicit SaveScrollPLM1(Document& document, QWidget* parent = nullptr);

private:
    void ProposeAddress();
    void Save();
    /// Offers to put the scroll values back as they were loaded, and closes the window.
    void Finish(const QString& question, DialogCode result);

    std::uint8_t bank_;
    Bytes changes_;
    HexBox* address_ = new HexBox("ManualEntryText1", 4, 0x8000);
};

}  // namespace telvo
