/*
 * Edits the tile tables block by block and saves, imports and exports them. A block's entry goes
 * from `tables_` to `quarters_`, where drops and clicks change it; the sheet supplies tiles in the
 * colours of the checked palette row. Imports and the save button prepare a changed copy of
 * `tables_` and hand it to `SaveToRom`, which adopts the copy once the ROM has taken it. The owner
 * must call `SetPalette` before the user can pick rows or drag tiles.
 */
#include "dialogs/graphics/tile_table_panel.h"

#include <algorithm>
#include <optional>

#include <QToolButton>

#include "dialogs/graphics/block_files.h"
#include "dialogs/graphics/palette_row_button.h"
#include "game/compressed_block.h"
#include "graphics/tile_pictures.h"
#include "widgets/controls.h"
#include "widgets/drag.h"
#include "widgets/hex_box.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kVisibleSheetRows = 33;
constexpr int kRepeatMilliseconds = 50;

// One arrow button of the cross that walks through the blocks.
struct FastScroll {
    Qt::ArrowType Arrow;
    QPoint Step;  ///< In the preview. It is also the button's place in the cross.
};

constexpr FastScroll kFastScrolls[] = {
    {Qt::LeftArrow, {-1, 0}}, {Qt::RightArrow, {1, 0}}, {Qt::UpArrow, {0, -1}}, {Qt::DownArrow, {0, 1}}};

std::optional<Bytes> OpenTileTableFile(Prompter& user) {
    return OpenBlockFile(user, "Tile Tables|*.TTB", {"No tile table chosen!"});
}

// `arg` replaces each occurrence of the lowest marker left, so the second call fills both places
// of %2.
bool AskToCut(Prompter& user, std::size_t file_size, std::size_t table_size) {
    return user.AskYesNo(QString("The file has %1 bytes, but this SCENERY Tile Table has only %2.\n"
                                 "Import the first %2 and leave out the rest?")
                             .arg(file_size)
                             .arg(table_size),
                         "Whoopsie.", Icon::Warning);
}

}  // namespace

// `sheet_` must exist before `MakeRowButtons`, which takes the button width from it. The palette
// is not set here, so nothing may call `ChosenColors` yet.
TileTablePanel::TileTablePanel(Document& document, const GraphicSet& set)
    : QGroupBox("Tile Table Editor"),
      document_(document),
      tables_(set, document.CurrentRoom().Header.IsCeresWithoutCRE()),
      sheet_(new TileSheetView(kVisibleSheetRows)),
      quarters_(new QuarterEditor),
      rows_(new QButtonGroup(this)) {
    setObjectName("TileTableFrame1_0");
    QBoxLayout* tools = Column({Row({quarters_}), MakeFastScroll(), MakeCommands()});
    tools->setSpacing(16);
    setLayout(Row({tools, Column({MakeRowButtons(), sheet_, Stretch()})}));
    connect(sheet_, &TileSheetView::TilePressed, this, &TileTablePanel::DragTile);
    quarters_->SetEntry(tables_.Entry(block_));
    SetTiles(set);
}

void TileTablePanel::SetTiles(const GraphicSet& set) {
    sheet_->SetTiles(OfferedTiles(set));
    quarters_->SetTiles(PixelMap(set.TileGraphics(), TileFormat::Planar4bpp));
}

// The quarters get the full palette, since each has a palette row of its own, while the sheet gets
// just the checked row.
void TileTablePanel::SetPalette(std::span<const QRgb> palette) {
    palette_.assign(palette.begin(), palette.end());
    quarters_->SetPalette(palette);
    ShowChosenRow();
}

// Choosing the current block again returns early, which keeps the edits in `quarters_`. For
// another block its stored entry replaces them, and `BlockChosen` is emitted after `block_` has
// changed.
void TileTablePanel::ChooseBlock(int block) {
    if (block == block_ || !tables_.Has(block)) return;
    block_ = block;
    quarters_->SetEntry(tables_.Entry(block));
    emit BlockChosen(block);
}

void TileTablePanel::Export() {
    StoreQuarters();
    const QString cre = WriteSideFile(document_.Rom(), "_CRE.ttb", tables_.CRE);
    const QString scenery = WriteSideFile(document_.Rom(), "_SCENERY.ttb", tables_.Scenery);
    document_.User().Tell(cre + "\n" + scenery, "Tile Tables Saved", Icon::Information);
}

// Accepts a file of exactly `kCRETileTableSize` bytes. The scenery table in the copy stays as it
// is in `tables_`, but `SaveToRom` writes it along.
void TileTablePanel::ImportCRE() {
    document_.Rom().RefuseIfHeaderInDoubt();
    const std::optional<Bytes> file = OpenTileTableFile(document_.User());
    if (!file) return;
    if (file->size() != kCRETileTableSize) {
        return document_.User().Tell("Not a valid CRE Tile Table file.", "Whoopsie.", Icon::Information);
    }
    TileTables imported = tables_;
    imported.CRE = *file;
    SaveToRom(imported);
}

// The scenery table keeps its size whatever the file's length. A file of the CRE table's size is
// taken for one and refused before the lengths are compared.
void TileTablePanel::ImportScenery() {
    document_.Rom().RefuseIfHeaderInDoubt();
    Prompter& user = document_.User();
    const std::optional<Bytes> file = OpenTileTableFile(user);
    if (!file) return;
    if (file->size() == kCRETileTableSize) {
        return user.Tell("Not a valid SCENERY Tile Table file.", "Whoopsie.", Icon::Information);
    }
    TileTables imported = tables_;
    const std::size_t table_size = imported.Scenery.size();
    if (file->size() > table_size && !AskToCut(user, file->size(), table_size)) return;
    // A shorter file replaces just the start: 100 bytes for a table of 256 leave the last 156 as
    // they were.
    std::copy_n(file->begin(), std::min(file->size(), table_size), imported.Scenery.begin());
    SaveToRom(imported);
}

// The button group is exclusive and its ids are the row numbers. As row 0 starts checked,
// `checkedId` gives a valid row from here on, which `ChosenColors` relies on.
QLayout* TileTablePanel::MakeRowButtons() {
    QBoxLayout* buttons = Row({});
    buttons->setSpacing(0);
    for (int row = 0; row < kPaletteRows; ++row) {
        QPushButton* button = MakeToggle(ElementName("Option1", row), QString::number(row));
        button->setFixedWidth(sheet_->Cells().width() / kPaletteRows);
        button->setChecked(row == 0);
        rows_->addButton(button, row);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    connect(rows_, &QButtonGroup::idClicked, this, &TileTablePanel::ShowChosenRow);
    return buttons;
}

QLayout* TileTablePanel::MakeFastScroll() {
    QGridLayout* cross = Grid({});
    cross->setSpacing(0);
    for (int index = 0; const FastScroll& scroll : kFastScrolls) {
        auto* button = Named<QToolButton>(ElementName("FastScrollCommand1", index++));
        button->setArrowType(scroll.Arrow);
        button->setAutoRepeat(true);
        // The delay equals the interval, so a held arrow runs at 20 steps a second without a pause
        // after the first.
        button->setAutoRepeatDelay(kRepeatMilliseconds);
        button->setAutoRepeatInterval(kRepeatMilliseconds);
        // Auto-repeat emits `pressed` anew for each step, so one handler serves both a click and a
        // held button.
        connect(button, &QToolButton::pressed, this, [this, step = scroll.Step] {
            // Steps past either end are clamped: left from block 0 gives 0 again, which
            // `ChooseBlock` ignores, and up from anywhere in the first row goes to block 0. Left
            // from the start of a later row goes to the end of the row above.
            ChooseBlock(std::clamp(block_ + step.y() * kSheetColumns + step.x(), 0, tables_.LastBlock()));
        });
        // A step of (-1, 0) puts the left arrow in row 1, column 0; the centre of the cross stays
        // empty.
        cross->addWidget(button, 1 + scroll.Step.y(), 1 + scroll.Step.x());
    }
    return Row({Stretch(), cross, Stretch()});
}

QLayout* TileTablePanel::MakeCommands() {
    QPushButton* copy = MakeButton("TileTableCopy_0", "Copy 16x16");
    QPushButton* paste = MakeButton("TileTableCopy_1", "Paste 16x16");
    QPushButton* save = MakeButton("TileTableSave1", "Save 16x16 Tile to ROM");
    // There is nothing in `copied_` to paste until the first copy.
    paste->setEnabled(false);
    connect(copy, &QPushButton::clicked, this, [this, paste] {
        // Taken from `quarters_` rather than `tables_`, so edits not stored yet are copied too.
        copied_ = quarters_->Entry();
        paste->setEnabled(true);
    });
    connect(paste, &QPushButton::clicked, this, [this] {
        quarters_->SetEntry(copied_);
        StoreQuarters();
    });
    connect(save, &QPushButton::clicked, this, [this] {
        // The edit goes into a copy, so `tables_` stays as it was if the save does not go through.
        // `SaveToRom` writes the full tables, hence also changes to other blocks that `tables_`
        // already holds.
        TileTables edited = tables_;
        edited.Store(block_, quarters_->Entry());
        RunCommand(document_.User(), [&] { SaveToRom(edited); });
    });

    QWidget* multi_cre = Panel(Row({MakeButton("Command2", "MULTI-CRE"), new HexBox("Text1", 2, 0x81)}));
    multi_cre->setEnabled(false);
    return Column({copy, paste, save, Stretch(), multi_cre});
}

// The modifier keys count as they were at the press, not at the drop. A drop on anything but a
// quarter is ignored by `DropTile`.
void TileTablePanel::DragTile(int tile, Qt::KeyboardModifiers keys) {
    document_.Kept().DragValue = {std::uint16_t(tile)};
    const QImage picture = DrawTileSheet({1, 1}, tile, sheet_->Tiles(), ChosenColors());
    StartDrag(
        &sheet_->Cells(), picture.scaled(kTileCellSize, kTileCellSize),
        [=, this](QWidget& target, QPoint) { quarters_->DropTile(target, tile, keys != Qt::NoModifier); });
}

// With rows of 16 colours, row 3 gives colours 48 to 63. `palette_` must already be filled, as
// `subspan` does not check its range, and the span is valid until the next `SetPalette`.
std::span<const QRgb> TileTablePanel::ChosenColors() const {
    return std::span(palette_).subspan(rows_->checkedId() * kPaletteRowColors, kPaletteRowColors);
}

void TileTablePanel::ShowChosenRow() {
    for (QAbstractButton* button : rows_->buttons()) SetBold(button, button->isChecked());
    sheet_->SetColors(ChosenColors());
}

// Compresses the tables and writes them in one call to the places the ROM names now, read afresh
// rather than remembered. `tables_` changes after success alone.
void TileTablePanel::SaveToRom(const TileTables& tables) {
    const RomImage image = document_.Rom().Read();
    const GraphicSet stored = document_.ReadGraphics(image);
    std::vector<CompressedBlock> blocks;
    // A table that could not be unpacked is left for the user to repair.
    if (!tables.CRE.empty()) {
        blocks.push_back(
            {"CRE tile table", stored.CRETileTableOffset, RecompressBytes(tables.CRE), kTileTableCapacity});
    }
    if (!tables.Scenery.empty()) {
        blocks.push_back({"scenery tile table", stored.SceneryTileTableOffset,
                          RecompressBytes(tables.Scenery), kTileTableCapacity});
    }
    if (!SaveCompressedBlocks(document_.Rom(), document_.KnownBlocks(image), blocks, document_.User()))
        return;
    tables_ = tables;
    // The shown block may have been changed by an import, so the quarters are loaded again.
    quarters_->SetEntry(tables_.Entry(block_));
    // Comes last, so that `tables_` and the quarters already match the ROM when the graphics are
    // reloaded.
    document_.ReloadGraphics();
}

}  // namespace telvo
