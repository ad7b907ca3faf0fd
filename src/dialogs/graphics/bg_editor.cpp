/*
 * Edits a room's background tile map, which is stored compressed in the ROM. `Open` finds the map
 * from the room's pointer and runs the dialog, and the map then lives in `map_` until it is saved.
 * Cells are changed by stamping a brush, mirroring or pasting the level editor's clipboard, and
 * each of these sets `edited_` and redraws the page. `SaveToRom` does nothing unless `edited_` is
 * set, whereas `SaveFile` writes the map as it stands. The brush itself is kept in the document as
 * `DragValue`, so it outlives the dialog.
 */
#include "dialogs/graphics/bg_editor.h"

#include <optional>
#include <utility>

#include <QKeyEvent>

#include "base/hex.h"
#include "dialogs/graphics/block_files.h"
#include "dialogs/graphics/clipboard_stamp.h"
#include "game/compressed_block.h"
#include "graphics/tile_pictures.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

void BG_Editor::Open(Document& document, QWidget* parent) {
    const std::uint16_t pointer = document.CurrentRoom().CurrentState.BGDataPointer;
    // Both checks come before the dialog is made, so the constructor can count on an offset at
    // which a map was found.
    if (!PointsIntoRom(pointer)) {
        return document.User().Tell("Room doesn't use a valid background pointer.", "No pointer.",
                                    Icon::Information);
    }
    const std::optional<PcOffset> map_offset = FindBackgroundMap(document.Rom().Read(), pointer);
    if (!map_offset) return document.User().Tell("Apparently an unidentified background format?", "Whoops?");
    BG_Editor(document, *map_offset, parent).exec();
}

BG_Editor::BG_Editor(Document& document, PcOffset map_offset, QWidget* parent)
    : Dialog(document, "BG_Editor", "Background located at:  $" + Hex(map_offset), parent),
      map_offset_(map_offset),
      palette_rows_(new PaletteRowChooser(Doc().Sheet().Palette(), kPaletteRowColors)),
      sheet_(new TileSheetView(16)),
      map_view_(new TileMapView("BGPicture1", {kBackgroundColumns, kBackgroundColumns})),
      page_bar_(MakeScrollBar("VScroll1", Qt::Vertical, 0)),
      force_to_background_(Named<QCheckBox>("Check1", "Force to background")) {
    QPushButton* stamp_clipboard = CommandButton(
        "ClipboardToBG_0", "Clipboard From Level Editor (Hot Key \"C\")", [this] { ClipboardToBG({}); });
    stamp_clipboard->setToolTip("Hit \"C\" over the editor view to place in a specific location.");
    force_to_background_->setChecked(true);
    force_to_background_->setToolTip(
        "If checked, tiles will be forced behind Samus.  "
        "Otherwise, the typical priority of the tile takes over.");

    SetContents(Row({Column({palette_rows_, sheet_, Stretch(), stamp_clipboard, force_to_background_}),
                     map_view_, page_bar_}));
    layout()->setMenuBar(MakeMenuBar());
    ConnectPainting();

    sheet_->SetColors(palette_rows_->ChosenColors());
    sheet_->SetTiles(OfferedTiles(RefreshTemporaryGraphics(Doc())));
    // This comes last because it draws the map, which needs the sheet's tiles and the page bar in
    // place.
    RipFromRom();
}

void BG_Editor::keyPressEvent(QKeyEvent* event) {
    // The key counts only while the map has the focus, and every other key keeps its usual meaning
    // in the dialog.
    if (event->key() != Qt::Key_C || !map_view_->hasFocus()) return Dialog::keyPressEvent(event);
    ClipboardToBG(map_view_->CurrentCell());
}

QMenuBar* BG_Editor::MakeMenuBar() {
    auto* bar = new QMenuBar;
    QMenu* files = bar->addMenu("&External Files     ");
    AddCommand(files, "BGCommand1_1", "Open Background File", [this] { OpenFile(); });
    AddCommand(files, "BGCommand1_2", "Save Background File", [this] { SaveFile(); });
    QMenu* rom = bar->addMenu("&ROM");
    AddCommand(rom, "BGCommand1_0", "Re-Open/Refresh Background from ROM", [this] { RipFromRom(); });
    AddCommand(rom, "BGCommand1_3", "Save Changes to ROM", [this] { SaveToRom(); });
    return bar;
}

void BG_Editor::ConnectPainting() {
    On(palette_rows_, &PaletteRowChooser::Chosen,
       [this] { sheet_->SetColors(palette_rows_->ChosenColors()); });
    On(page_bar_, &QScrollBar::valueChanged, [this] { RedrawBackground(); });
    connect(sheet_, &TileSheetView::TilePressed, this, [this](int tile) {
        // A tile from the sheet brings no palette of its own. Clearing the flag makes `Stamp` take
        // the row chosen above the sheet.
        Doc().Kept().DragValue = {std::uint16_t(tile)};
        brush_from_map_ = false;
    });
    connect(map_view_, &TileMapView::Picked, this, [this](int cell) {
        // A map can end before the page does, so a cell on the screen need not have a word behind
        // it.
        if (map_.Contains(PageStart() + cell)) Pick(map_.Words[PageStart() + cell]);
    });
    connect(map_view_, &TileMapView::Stamped, this,
            [this](int cell) { EditCell(cell, [this](TilemapWord& word) { Stamp(word); }); });
    connect(map_view_, &TileMapView::Mirrored, this, [this](int cell, Qt::Orientation orientation) {
        EditCell(cell, [orientation](TilemapWord& word) { Mirror(word, orientation); });
    });
}

void BG_Editor::RipFromRom() {
    const RomImage image = Rom().Read();
    Bytes bytes = image.Decompress(map_offset_).Data;
    // Less than one word makes no cell, so such a result is treated like an empty one.
    if (bytes.size() < sizeof(TilemapWord)) bytes.clear();
    // Whatever was changed since the last save is dropped here, and the map matches the ROM again
    // or is empty.
    edited_ = false;
    if (!CheckRipped(User(), bytes, map_offset_)) return SetMap(BackgroundTilemap());
    TellIfDamaged(User(), image, Doc().KnownBlocks(image), "background", map_offset_, kBackgroundCapacity);
    SetMap(DecodeBackground(KeptOfBlock(std::move(bytes), kBackgroundCapacity)));
}

void BG_Editor::SaveToRom() {
    if (!edited_) return;
    Rom().RefuseIfHeaderInDoubt();
    const Bytes stream = RecompressBytes(EncodeBackground(map_));
    User().Tell("Recompressed size is: $" + Hex(std::uint32_t(stream.size())));
    // The flag is cleared only after the blocks were really saved. Otherwise the changes still
    // count as unsaved, and the command can be tried again.
    if (SaveCompressedBlocks(Rom(), Doc().KnownBlocks(Rom().Read()),
                             {{"background", map_offset_, stream, kBackgroundCapacity}}, User())) {
        edited_ = false;
    }
}

void BG_Editor::OpenFile() {
    const std::optional<Bytes> file = OpenBlockFile(User(), "BG|*.BG", {"No file selected!", "Oops!"});
    if (!file || !CheckBlockFile(User(), *file, kStoredSize<TilemapWord>)) return;
    // The file holds whole words, so a byte after the last one is no part of the map. The map keeps the
    // file's length, with 00 in that place.
    Bytes bytes = *file;
    if (bytes.size() % 2 != 0) bytes.back() = 0;
    SetMap(DecodeBackground(bytes));
    // A map from a file differs from the ROM's until it is saved, so `SaveToRom` must not skip it.
    edited_ = true;
}

void BG_Editor::SaveFile() {
    const QString path = WriteSideFile(Rom(), "_" + Hex(map_offset_) + ".BG", Encode(map_.Words));
    User().Tell("Background data (tile map) saved as:\n" + path);
}

void BG_Editor::SetMap(BackgroundTilemap map) {
    map_ = std::move(map);
    // A lower maximum can pull the bar back to an earlier page and redraw through its signal, so
    // the new map has to be in place before this. When the bar does not move there is no signal,
    // hence the call below.
    page_bar_->setMaximum(map_.LastPage());
    RedrawBackground();
}

void BG_Editor::Pick(TilemapWord word) {
    Doc().Kept().DragValue = word;
    // The picked word keeps its own palette when it is stamped, whatever row is chosen. The frame
    // on the sheet is removed, since the brush no longer comes from there.
    brush_from_map_ = true;
    sheet_->Cells().SetFrame({});
}

void BG_Editor::Stamp(TilemapWord& word) const {
    const TilemapWord brush = Doc().Kept().DragValue;
    word = PaintBackgroundCell(word, brush, brush_from_map_ ? brush.Palette() : palette_rows_->ChosenRow());
}

void BG_Editor::ClipboardToBG(QPoint cell) {
    // The title shows the column and then the index of the first word in the cell's row, both in
    // hex.
    setWindowTitle(Hex(cell.x()) + "     " + Hex(PageStart() + cell.y() * kBackgroundColumns));
    const TileTables tables(Doc().Graphics(), Doc().CurrentRoom().Header.IsCeresWithoutCRE());
    // The words are passed from the start of the shown page, because `cell` is counted from that
    // page's top left.
    StampClipboard(std::span(map_.Words).subspan(PageStart()), cell, Doc().Clipboard(), tables,
                   force_to_background_->isChecked());
    edited_ = true;
    RedrawBackground();
}

void BG_Editor::EditCell(int cell, const std::function<void(TilemapWord&)>& change) {
    // Cells past the end of the map are ignored, so a stroke there neither grows the map nor marks
    // it as edited.
    if (!map_.Contains(PageStart() + cell)) return;
    change(map_.Words[PageStart() + cell]);
    edited_ = true;
    RedrawBackground();
}

void BG_Editor::RedrawBackground() {
    // The page's words, the sheet's tiles and the whole palette are combined anew each time. A
    // word selects its own palette row, so the row chosen for the sheet does not affect this
    // picture.
    map_view_->SetPicture(DrawTileMap(map_view_->CellCount(), std::span(map_.Words).subspan(PageStart()),
                                      sheet_->Tiles(), Doc().Sheet().Palette()));
}

}  // namespace telvo
