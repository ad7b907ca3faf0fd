#include "dialogs/graphics/layer3_editor.h"

#include <algorithm>

#include "dialogs/graphics/tile_sheet_view.h"
#include "graphics/tile_pictures.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kColorsOf2bpp = 4;

/// The menu has only the first 256 tiles, and everything is shown in the chosen palette row.
TilemapWord AsShown(TilemapWord word) {
    word.SetTile(word.Tile() & 0xFF);
    word.SetPalette(0);
    return word;
}

}  // namespace

Layer3Editor::Layer3Editor(Document& document, int layer3_type, QWidget* parent)
    : Dialog(document, "Layer3Editor", "Layer 3 Editor (FX1)", parent),
      palette_rows_(new PaletteRowChooser(Doc().Sheet().Palette(), kColorsOf2bpp)),
      menu_(new TileGrid("Picture2", {kTileSheetColumns, kTileSheetColumns}, kTileCellSize)),
      map_view_(new TileMapView("L3Picture1", {kLayer3Columns, kLayer3Rows})),
      offset_(new HexBox("L3Text1", 6)) {
    offset_->setToolTip("Multi-CRE box");
    QLayout* tools = Column({
        Row({palette_rows_, Column({MakeRowList(), Stretch()}), Stretch()}),
        menu_,
        CommandButton("L3Command_FillAll", "Fill All", [this] { FillAll(); }),
        Stretch(),
        Row({offset_, CommandButton("L3Command1_0", "Open Layer 3", [this] { OpenLayer3(Rom().Read()); }),
             CommandButton("L3Command1_1", "Save Layer 3", [this] { SaveLayer3(); })}),
    });
    SetContents(Row({tools, map_view_}));
    ConnectPainting();

    const RomImage image = Rom().Read();
    tiles_ = PixelMap(ReadLayer3Tiles(image, layer3_type), TileFormat::Planar2bpp);
    offset_->SetValue(Layer3TilemapOffset(image, layer3_type));
    RedrawMenu();
    OpenLayer3(image);
}

QWidget* Layer3Editor::MakeRowList() {
    QComboBox* list = MakeList("TileTableMenuPalette");
    for (int row = 0; row < kPaletteRows; ++row) list->addItem(QString::number(row));
    list->setToolTip("Palette to use to draw 8x8 previews");
    connect(list, &QComboBox::activated, palette_rows_, &PaletteRowChooser::Choose);
    connect(palette_rows_, &PaletteRowChooser::Chosen, list, &QComboBox::setCurrentIndex);
    return list;
}

void Layer3Editor::ConnectPainting() {
    On(palette_rows_, &PaletteRowChooser::Chosen, [this] {
        RedrawMenu();
        RedrawLayer3();
    });
    connect(menu_, &TileGrid::Pressed, this, [this](QPoint cell) {
        brush_ = {std::uint16_t(menu_->IndexOf(cell))};
        brush_.SetPalette(palette_rows_->ChosenRow());
    });
    connect(map_view_, &TileMapView::Picked, this, [this](int cell) {
        brush_ = map_[cell];
        menu_->SetFrame({});
    });
    connect(map_view_, &TileMapView::Stamped, this, [this](int cell) {
        map_[cell] = brush_;
        RedrawLayer3();
    });
    connect(map_view_, &TileMapView::Mirrored, this, [this](int cell, Qt::Orientation orientation) {
        Mirror(map_[cell], orientation);
        RedrawLayer3();
    });
}

void Layer3Editor::OpenLayer3(const RomImage& image) {
    map_ = image.Read<Layer3Tilemap>(offset_->Value());
    RedrawLayer3();
}

void Layer3Editor::SaveLayer3() {
    Rom().Edit([this](RomImage& image) { image.Write(offset_->Value(), map_); });
}

void Layer3Editor::FillAll() {
    std::fill(map_.begin(), map_.end() - kLayer3Columns, brush_);
    RedrawLayer3();
}

void Layer3Editor::RedrawMenu() {
    menu_->SetPicture(DrawTileSheet(menu_->CellCount(), 0, tiles_, palette_rows_->ChosenColors()));
}

void Layer3Editor::RedrawLayer3() {
    Layer3Tilemap shown;
    std::ranges::transform(map_, shown.begin(), AsShown);
    map_view_->SetPicture(DrawTileMap(map_view_->CellCount(), shown, tiles_, palette_rows_->ChosenColors()));
}

}  // namespace telvo
