#pragma once

#include <array>
#include <span>
#include <vector>

#include <QPushButton>
#include <QWidget>

#include "graphics/graphic_set.h"
#include "graphics/tiles.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// One block as its four tiles at six times their size, each with buttons for its flips and its palette
/// row. A click on a tile toggles its priority; the red mark in the middle shows over those without.
class QuarterEditor : public QWidget {
public:
    QuarterEditor();

    const TileTableEntry& Entry() const { return entry_; }
    void SetEntry(const TileTableEntry& entry);
    void SetTiles(PixelMap tiles);
    /// All 128 colours.
    void SetPalette(std::span<const QRgb> palette);

    /// A drop on anything but a quarter does nothing. With a modifier key, a tile on the first quarter
    /// brings its three neighbours of the sheet along, and a row goes to all four quarters.
    void DropTile(QWidget& target, int tile, bool with_modifier);
    void DropRow(QWidget& target, int row, bool with_modifier);

private:
    struct Controls {
        TileGrid* Picture;
        QPushButton* HFlip;
        QPushButton* VFlip;
        QPushButton* Row;
    };

    Controls MakeControls(int quarter);
    void Press(int quarter, Qt::KeyboardModifiers keys);
    void Redraw();

    PixelMap tiles_;
    std::vector<QRgb> palette_;
    TileTableEntry entry_{};
    std::array<Controls, 4> controls_{};
    QList<QWidget*> pictures_;
};

}  // namespace telvo
