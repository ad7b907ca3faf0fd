/*
 * Keeps one list of colours that spans all swatch grids and redraws every control from it. Clicks
 * on swatches go through Select, and changes from the sliders or the picker through Edit. Both end
 * in ShowColors, which needs at least one swatch to exist.
 */
#include "widgets/color_editor.h"

#include <algorithm>

#include "widgets/controls.h"

namespace telvo {

ColorEditor::ColorEditor(QObject* parent, const SliderNames& names)
    : QObject(parent),
      sliders_(new ColorSliders(names)),
      picker_(new ColorPicker("PalettePreview1")),
      preview_(Named<QFrame>("ColorPreviewLabel1")) {
    preview_->setFrameShape(QFrame::Box);
    preview_->setFixedSize(128, 128);
    picker_->setParent(preview_);
    picker_->move(16, 16);
    connect(sliders_, &ColorSliders::Edited, this, &ColorEditor::Edit);
    connect(picker_, &ColorPicker::Picked, this, [this](SnesColor color) {
        // Moves within one cell of the picker report the same colour again, which is no edit.
        if (SnesToSwatch(color) != colors_[selection_]) Edit(color);
    });
}

SwatchGrid* ColorEditor::AddSwatches(const QString& name, QSize cells, QSize swatch_size) {
    auto* grid = new SwatchGrid(name, cells, swatch_size);
    const int first = int(colors_.size());
    connect(grid, &SwatchGrid::Pressed, this, [this, first](int index) { Select(first + index); });
    grids_.push_back(grid);
    // Grows together with the list of grids, since ShowColors walks both in step.
    colors_.resize(first + grid->Count(), qRgb(0, 0, 0));
    ShowColors();
    return grid;
}

void ColorEditor::SetColors(std::span<const QRgb> colors, int first) {
    // Colours that do not fit are dropped: 16 colours put at 8 into a palette of 16 change only
    // the last 8. The count is negative when the start is past the end, and nothing is copied.
    const auto count = std::min(std::ssize(colors), std::ssize(colors_) - first);
    for (int i = 0; i < count; ++i) colors_[first + i] = colors[i];
    ShowColors();
}

void ColorEditor::Select(int index) {
    selection_ = index;
    ShowColors();
    emit Selected(index);
}

void ColorEditor::Edit(SnesColor color) {
    SetColor(selection_, SnesToSwatch(color));
    emit Edited(selection_);
}

void ColorEditor::ShowColors() {
    int first = 0;
    for (SwatchGrid* grid : grids_) {
        for (int i = 0; i < grid->Count(); ++i) grid->SetColor(i, colors_[first + i]);
        // With two grids of 16 and selection 20, the second gets 4 and the first gets 20, which is
        // beyond its cells.
        grid->SetFramed(selection_ - first);
        first += grid->Count();
    }
    const QRgb color = colors_[selection_];
    sliders_->SetColor(RgbToSnes(color));
    picker_->SetColor(RgbToSnes(color));
    SetBackColor(preview_, color);
}

}  // namespace telvo
