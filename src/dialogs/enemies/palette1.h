#pragma once

#include "widgets/color_editor.h"
#include "widgets/dialog.h"

namespace telvo {

/// Edits the 16 colours of a species.
class Palette1 : public Dialog {
public:
    /// `species` is the name of the file that the palette is exported to.
    Palette1(Document& document, PcOffset palette_offset, QString species, QWidget* parent = nullptr);

private:
    void Export();
    void Import();
    void Save();

    PcOffset palette_offset_;
    QString species_;
    ColorEditor* colors_ = new ColorEditor(this);
};

}  // namespace telvo
