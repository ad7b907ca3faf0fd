#pragma once

#include <span>
#include <vector>

#include <QFrame>
#include <QObject>
#include <QRgb>

#include "widgets/color_picker.h"
#include "widgets/color_sliders.h"
#include "widgets/swatch_grid.h"

namespace telvo {

/// A palette being edited: swatches, of which one is selected, and the sliders and the picker that
/// change it. The window puts the three kinds of control into its layout wherever it likes:
///
///     auto* colors = new ColorEditor(this);
///     SwatchGrid* swatches = colors->AddSwatches("ColorLabel1", {4, 4}, {24, 24});
///     SetContents(Column({Row({swatches, colors->Picker()}), colors->Sliders()}));
///
/// A colour has eight bits a part, and keeps them all until the user changes it.
class ColorEditor : public QObject {
    Q_OBJECT

public:
    explicit ColorEditor(QObject* parent, const SliderNames& names = {});

    /// Adds `cells` (columns by rows) black colours to the palette, in a grid of their own.
    SwatchGrid* AddSwatches(const QString& name, QSize cells, QSize swatch_size);
    QWidget* Sliders() const { return sliders_; }
    /// `PalettePreview1`, on the larger field `ColorPreviewLabel1` in the selected colour.
    QWidget* Picker() const { return preview_; }

    const std::vector<QRgb>& Colors() const { return colors_; }
    /// These emit nothing. The sliders and the picker follow when the selected colour is among them.
    void SetColor(int index, QRgb color) { SetColors({&color, 1}, index); }
    void SetColors(std::span<const QRgb> colors, int first = 0);

    /// 0 at first.
    int Selection() const { return selection_; }
    /// As a click on the swatch does.
    void Select(int index);

signals:
    void Selected(int index);
    /// The user changed the selected colour with a slider or the picker.
    void Edited(int index);

private:
    void Edit(SnesColor color);
    void ShowColors();

    std::vector<QRgb> colors_;
    int selection_ = 0;
    std::vector<SwatchGrid*> grids_;
    ColorSliders* sliders_;
    ColorPicker* picker_;
    QFrame* preview_;
};

}  // namespace telvo
