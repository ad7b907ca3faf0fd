#pragma once

#include <span>
#include <vector>

#include <QButtonGroup>
#include <QGroupBox>

#include "dialogs/graphics/quarter_editor.h"
#include "dialogs/graphics/tile_sheet_view.h"
#include "document/document.h"
#include "graphics/tile_tables.h"

namespace telvo {

/// The graphics editor's frame for building blocks from tiles. It edits a copy of the set's tables.
class TileTablePanel : public QGroupBox {
    Q_OBJECT

public:
    TileTablePanel(Document& document, const GraphicSet& set);

    void SetTiles(const GraphicSet& set);
    /// All 128 colours.
    void SetPalette(std::span<const QRgb> palette);
    QuarterEditor& Quarters() const { return *quarters_; }

    /// Drops what was done to the quarters since they were last stored. A block without an entry
    /// cannot be chosen.
    void ChooseBlock(int block);

    /// These throw `Error`. An import is saved at once.
    void Export();
    void ImportCRE();
    void ImportScenery();

signals:
    void BlockChosen(int block);

private:
    QLayout* MakeRowButtons();
    QLayout* MakeFastScroll();
    QLayout* MakeCommands();
    void DragTile(int tile, Qt::KeyboardModifiers keys);
    std::span<const QRgb> ChosenColors() const;
    void ShowChosenRow();
    void StoreQuarters() { tables_.Store(block_, quarters_->Entry()); }
    /// Makes `tables` those of the image and of the editor, unless the user declines.
    void SaveToRom(const TileTables& tables);

    Document& document_;
    TileTables tables_;
    int block_ = 0;
    TileTableEntry copied_{};
    std::vector<QRgb> palette_ = std::vector<QRgb>(kLevelPaletteColors);

    TileSheetView* sheet_;
    QuarterEditor* quarters_;
    QButtonGroup* rows_;
};

}  // namespace telvo
