#include "dialogs/graphics/graphic_editor.h"

#include <tuple>

#include <QPainter>

#include "dialogs/graphics/block_files.h"
#include "dialogs/graphics/block_preview.h"
#include "dialogs/graphics/special_graphics_panel.h"
#include "game/compressed_block.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

/// By the names that the saves give them.
void TellDamagedBlocks(Document& document, const GraphicSet& set) {
    const std::tuple<const char*, PcOffset, int> blocks[] = {
        {"CRE graphics", set.CREGraphicsOffset, kTileGraphicsCapacity},
        {"CRE tile table", set.CRETileTableOffset, kTileTableCapacity},
        {"scenery graphics", set.SceneryGraphicsOffset, kTileGraphicsCapacity},
        {"scenery tile table", set.SceneryTileTableOffset, kTileTableCapacity},
        {"level palette", set.PaletteOffset, kLevelPaletteCapacity},
    };
    const RomImage image = document.Rom().Read();
    const BlockMap known = document.KnownBlocks(image);
    for (const auto& [name, offset, capacity] : blocks)
        TellIfDamaged(document.User(), image, known, name, offset, capacity);
}

}  // namespace

GraphicEditor::GraphicEditor(Document& document, QWidget* parent)
    : Dialog(document, "GraphicEditor", "Level Palette and Tile Table Editor", parent) {
    const GraphicSet set = RefreshTemporaryGraphics(Doc());
    TellDamagedBlocks(Doc(), set);
    palette_ = new LevelPalettePanel(Doc(), set);
    tile_tables_ = new TileTablePanel(Doc(), set);
    auto* preview = new BlockPreview;
    auto* special = new SpecialGraphicsPanel(Doc());
    SetContents(Row({Column({palette_, preview, special}), tile_tables_}));
    layout()->setMenuBar(MakeMenuBar());
    // The window itself takes the selected colour, on which nothing could be read.
    layout()->menuBar()->setAutoFillBackground(true);
    preview->setAutoFillBackground(true);
    for (QGroupBox* frame : findChildren<QGroupBox*>()) {
        frame->setAutoFillBackground(true);
        frame->setAlignment(Qt::AlignHCenter);
    }

    connect(palette_, &LevelPalettePanel::Changed, this, &GraphicEditor::ShowPalette);
    connect(palette_, &LevelPalettePanel::RowDropped, &tile_tables_->Quarters(), &QuarterEditor::DropRow);
    connect(preview, &BlockPreview::Picked, tile_tables_, &TileTablePanel::ChooseBlock);
    connect(tile_tables_, &TileTablePanel::BlockChosen, preview, &BlockPreview::Mark);
    connect(tile_tables_, &TileTablePanel::BlockChosen, this, &GraphicEditor::BlockChosen);
    connect(&Doc(), &Document::GraphicsChanged, preview,
            [this, preview] { preview->SetSheet(Doc().Sheet()); });

    preview->SetSheet(Doc().Sheet());
    ShowPalette();
}

void GraphicEditor::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor(palette_->Colors()[palette_->Selection()]));
}

QMenuBar* GraphicEditor::MakeMenuBar() {
    auto* bar = new QMenuBar;
    QMenu* graphics = bar->addMenu("GFX");
    AddGraphicsMenu(graphics->addMenu("CRE"), SetPart::CRE);
    AddGraphicsMenu(graphics->addMenu("SCENERY"), SetPart::Scenery);

    QMenu* palette = bar->addMenu("Palette");
    AddCommand(palette, "SavePaletteFile1", "Export", [this] { palette_->Export(); });
    AddCommand(palette, "LoadPaletteFile1", "Import", [this] { palette_->Import(); });
    AddCommand(palette, "PaletteCommand1", "Save", [this] { palette_->SaveToRom(); });

    QMenu* tables = bar->addMenu("Tile Table");
    AddCommand(tables, "Command3", "Export TileTables", [this] { tile_tables_->Export(); });
    AddCommand(tables, "Command4_0", "Import CRE Tile Table (auto-saves)",
               [this] { tile_tables_->ImportCRE(); });
    AddCommand(tables, "Command4_1", "Import SCENERY Tile Table (auto-saves)",
               [this] { tile_tables_->ImportScenery(); });

    QMenu* pointers = bar->addMenu("Pointers");
    AddCommand(pointers, "PointerPopUpCommand1_0", "Show CRE Pointers",
               [this] { ShowGraphicsPointers(Doc(), SetPart::CRE); });
    AddCommand(pointers, "PointerPopUpCommand1_1", "Show SCENERY Pointers",
               [this] { ShowGraphicsPointers(Doc(), SetPart::Scenery); });
    return bar;
}

void GraphicEditor::AddGraphicsMenu(QMenu* menu, SetPart part) {
    const bool cre = part == SetPart::CRE;
    AddCommand(menu, ElementName("RipSaveCommand1", cre ? 0 : 1), "Export",
               [this, part] { RipTilesetGraphics(Doc(), part); });
    AddCommand(menu, ElementName("RipSaveCommand1", cre ? 3 : 4), "Import", [this, part] {
        if (SaveTilesetGraphics(Doc(), part)) tile_tables_->SetTiles(RefreshTemporaryGraphics(Doc()));
    });
}

void GraphicEditor::ShowPalette() {
    setWindowTitle(QString::number(palette_->Selection()));
    tile_tables_->SetPalette(palette_->Colors());
    update(QRegion(rect()) - childrenRegion());
}

}  // namespace telvo
