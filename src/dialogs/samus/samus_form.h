#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include <QButtonGroup>
#include <QLabel>
#include <QScrollBar>

#include "dialogs/samus/palette_chooser.h"
#include "dialogs/samus/samus_preview.h"
#include "graphics/fixed_palette.h"
#include "widgets/color_editor.h"
#include "widgets/dialog.h"

namespace telvo {

/// The "Beauty Salon": edits Samus's palettes and the other palettes at fixed places.
class SamusForm : public Dialog {
public:
    explicit SamusForm(Document& document, QWidget* parent = nullptr);

private:
    QLayout* MakeSwatchRows();
    QLayout* MakeRowTools();
    QLayout* MakeFadeSliders();
    QPushButton* RowTool(int index, const QString& caption, std::function<void(std::span<QRgb>)> change);

    void ReadSet();
    void ShowSwatches(int count);
    void Save();
    void Import();
    void Export();

    int RowStart() const { return rows_->checkedId() * kColorsPerRow; }
    /// A timer counts as black.
    std::vector<QRgb> SelectedRow() const;
    QRgb SliderColor() const;
    Fade ChosenFade() const;
    void ShowSliderColor();
    void UpdateSamusPreview();
    /// Swatch 0, unless its word is no colour.
    void SelectFirstColor();
    void SelectInRow(QRgb color);
    void DropColor(const QWidget& target, QPoint position);

    ColorEditor* colors_ = new ColorEditor(this, {.Sliders = "ColorScroll"});
    SwatchGrid* swatches_ = colors_->AddSwatches("ColorLabel1", {kColorsPerRow, 16}, {20, 20});
    QButtonGroup* rows_ = new QButtonGroup(this);
    SamusPreview* preview_ = new SamusPreview;
    PaletteChooser* chooser_ = new PaletteChooser(preview_);
    QLabel* drag_label_;
    QLabel* past_end_note_;
    QPushButton* save_;
    /// What needs a palette to work on.
    std::vector<QWidget*> color_tools_;
    std::array<QScrollBar*, 3> fades_{};  ///< Red, green and blue.

    PaletteSet set_;
    /// The colours of `set_` that the image has, as far as this window knows.
    std::vector<QRgb> stored_;
    std::vector<QRgb> row_clipboard_ = std::vector<QRgb>(kColorsPerRow, qRgb(0, 0, 0));
};

}  // namespace telvo
