#pragma once

#include "dialogs/graphics/palette_row_chooser.h"
#include "dialogs/graphics/tile_map_view.h"
#include "game/layer3.h"
#include "graphics/tiles.h"
#include "widgets/dialog.h"
#include "widgets/hex_box.h"

namespace telvo {

/// Paints the tile map of one of FX1's layer-3 types.
class Layer3Editor : public Dialog {
public:
    Layer3Editor(Document& document, int layer3_type, QWidget* parent = nullptr);

private:
    QWidget* MakeRowList();
    void ConnectPainting();
    void OpenLayer3(const RomImage& image);
    void SaveLayer3();
    void FillAll();
    void RedrawMenu();
    void RedrawLayer3();

    PixelMap tiles_;
    Layer3Tilemap map_{};
    TilemapWord brush_;

    PaletteRowChooser* palette_rows_;
    TileGrid* menu_;
    TileMapView* map_view_;
    HexBox* offset_;
};

}  // namespace telvo
