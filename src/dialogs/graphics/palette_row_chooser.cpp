/*
 * Shows a palette as a grid of swatches beside a column of buttons and keeps one row chosen. A
 * button's `Touched` and a call from outside both end in `Choose`, which stores the row, restyles
 * the buttons, moves the frame and then emits `Chosen`.
 */
#include "dialogs/graphics/palette_row_chooser.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

PaletteRowChooser::PaletteRowChooser(std::span<const QRgb> palette, int row_colors)
    : palette_(palette.begin(), palette.end()),
      row_colors_(row_colors),
      swatches_(new TileGrid("Palette1", {row_colors, kPaletteRows}, kPaletteRowHeight)) {
    // One pixel stands for each colour, so `palette` must hold at least `row_colors *
    // kPaletteRows` entries.
    QImage picture(swatches_->CellCount(), QImage::Format_RGB32);
    for (int i = 0; i < row_colors * kPaletteRows; ++i)
        picture.setPixel(i % row_colors, i / row_colors, palette[i]);
    swatches_->SetPicture(picture);
    swatches_->PinFrame();

    QBoxLayout* buttons = Column({});
    buttons->setSpacing(0);
    for (int row = 0; row < kPaletteRows; ++row) {
        buttons_.push_back(new PaletteRowButton("Command1", row));
        buttons->addWidget(buttons_.back());
        connect(buttons_.back(), &PaletteRowButton::Touched, this, [this, row] { Choose(row); });
    }
    setLayout(Row({swatches_, buttons}));
    layout()->setContentsMargins({});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Nobody can be connected to `Chosen` yet, so an owner has to ask for the first row itself.
    Choose(0);
}

// The span points into `palette_` and must not outlive the widget.
std::span<const QRgb> PaletteRowChooser::ChosenColors() const {
    return std::span(palette_).subspan(row_ * row_colors_, row_colors_);
}

void PaletteRowChooser::Choose(int row) {
    row_ = row;
    for (PaletteRowButton* button : buttons_) {
        const bool chosen = button == buttons_[row];
        SetBold(button, chosen);
        SetBackColor(button, chosen ? QColor(255, 255, 200) : QColor(150, 150, 150));
    }
    swatches_->SetFrame({0, row, row_colors_, 1});
    emit Chosen(row);
}

}  // namespace telvo
