#pragma once

#include "widgets/dialog.h"

namespace telvo {

/// Shows the entries of the palette-blend table as stripes of three colours.
class PaletteBlendForm1 : public Dialog {
public:
    explicit PaletteBlendForm1(Document& document, QWidget* parent = nullptr);
};

}  // namespace telvo
