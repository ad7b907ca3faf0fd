#pragma once

#include <QComboBox>

#include "game/samus_palettes.h"
#include "widgets/hex_box.h"
#include "widgets/scrolled_pages.h"

namespace telvo {

/// The two pages on which a palette is chosen: one of Samus's, or a special or typed one.
class PaletteChooser : public ScrolledPages {
    Q_OBJECT

public:
    /// `preview` goes under the lists of the Samus page.
    explicit PaletteChooser(QWidget* preview);

    /// The choice of the page in front.
    PaletteSet Choice() const;
    bool ShowsSamus() const { return Bar()->value() == 0; }
    bool IsTyped() const { return !ShowsSamus() && offset_->isEnabled(); }
    QString SuitName() const { return suit_->currentText(); }

signals:
    /// Also when the same palette is chosen again.
    void Chosen();
    void HelpWanted();

private:
    void ShowSpecialPlace();

    QComboBox* suit_;
    QComboBox* condition_;
    QComboBox* special_;
    HexBox* offset_ = new HexBox("PalSetAddText1", 6);
    HexBox* max_index_ = new HexBox("MaxColText1", 2);
};

}  // namespace telvo
