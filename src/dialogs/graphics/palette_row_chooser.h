#pragma once

#include <span>
#include <vector>

#include <QWidget>

#include "dialogs/graphics/palette_row_button.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// Eight rows of colours with a button each, of which one is chosen: at first row 0.
class PaletteRowChooser : public QWidget {
    Q_OBJECT

public:
    /// The rows are the first of `palette`, `row_colors` long each.
    PaletteRowChooser(std::span<const QRgb> palette, int row_colors);

    int ChosenRow() const { return row_; }
    std::span<const QRgb> ChosenColors() const;
    void Choose(int row);

signals:
    void Chosen(int row);

private:
    std::vector<QRgb> palette_;
    int row_colors_;
    int row_ = 0;
    TileGrid* swatches_;
    std::vector<PaletteRowButton*> buttons_;
};

}  // namespace telvo
