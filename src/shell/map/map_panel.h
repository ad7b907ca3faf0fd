#pragma once

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "document/document.h"
#include "game/area_map.h"
#include "graphics/map_tiles.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// `MapFrame1`: the controls below the map. It keeps the brush, and the tiles in the chosen colours.
class MapPanel : public QWidget {
    Q_OBJECT

public:
    MapPanel(Document& document, const QImage& ship_icon);

    const MapTiles& Tiles() const { return tiles_; }
    void SetTileGraphics(ByteSpan graphics);

    MapCell Brush() const { return {brush_, reveals_->isChecked()}; }
    void SetBrush(MapCell brush);

    void Magnify(const QImage& cells) { magnifier_->SetPicture(cells); }

    /// Whether the next click on the map moves the room. Asking releases the button.
    bool TakeMoveRoomRequest();

    void EnableShipIcon(bool enabled) { ship_icon_->setEnabled(enabled); }

signals:
    /// The map is to be drawn with other colours or options.
    void LookChanged();
    void LoadRequested();
    void SaveRequested();
    void MapPatchRequested();
    void ShipDropped(QWidget* target, QPoint position);

private:
    QLayout* MakeBrushControls();
    QLayout* MakePaletteControls();
    QLayout* MakeCommands();
    QWidget* MakeRevealOption();
    QWidget* MakeIcons(const QImage& ship_icon);

    void ChooseTile(QPoint cell);
    void ShowTiles();
    void ShowBrush();

    Document& document_;
    Bytes graphics_;
    MapTiles tiles_;
    TilemapWord brush_;

    TileGrid* menu_;
    Canvas* preview_;
    QComboBox* palette_line_;
    std::array<QLabel*, MapTiles::kColorCount> colors_{};
    Canvas* magnifier_;
    QCheckBox* reveals_;
    QPushButton* move_room_;
    QLabel* ship_icon_;
};

}  // namespace telvo
