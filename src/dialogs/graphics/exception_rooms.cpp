#include "dialogs/graphics/exception_rooms.h"

#include <QDir>

#include "base/files.h"
#include "dialogs/graphics/tile_sheet_view.h"
#include "graphics/tile_pictures.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr QSize kCells(kTileSheetColumns, kTileSheetColumns);

}  // namespace

ExceptionRooms1::ExceptionRooms1(Document& document, QWidget* parent)
    : Dialog(document, "ExceptionRooms1", "Ceres Shaft", parent),
      data_(SplitMode7(Doc().Graphics().SceneryGraphics)),
      tiles_(new TileGrid("Picture2", kCells, kTileCellSize)) {
    SetContents(Column({
        Row({tiles_, new TileGrid("Picture3", kCells, kTileCellSize, Qt::darkBlue)}),
        Row({CommandButton("RefreshRoom1_0", "Re-Open Room", [this] { DrawTiles(); }), Stretch()}),
    }));

    User().Tell("Not even close to finished, so don't ask.");
    if (data_) {
        Run([this] { WriteFiles(*data_); });
    } else {
        User().Tell(
            "This is not an exception room/sheet.\nExit the form and open a room that is.\nDon't edit anything.",
            "Oops.", Icon::Information);
    }
    DrawTiles();
}

void ExceptionRooms1::WriteFiles(const Mode7Data& data) {
    const QString graphics = Doc().Folder().File("temp/graphics.bin");
    const QString tile_map = Doc().Folder().File("temp/tilemap.bin");
    MakeFolder(Doc().Folder().File("temp"));
    WriteFile(graphics, data.Graphics);
    WriteFile(tile_map, data.TileMap);
    User().Tell(QDir::toNativeSeparators(graphics + "\n" + tile_map));
}

void ExceptionRooms1::DrawTiles() {
    if (!data_) return;
    const PixelMap tiles(data_->Graphics, TileFormat::Linear8bpp);
    tiles_->SetPicture(DrawTileSheet(kCells, 0, tiles, Doc().Sheet().Palette()));
}

}  // namespace telvo
