#pragma once

#include <QCheckBox>
#include <QMenuBar>
#include <QScrollBar>

#include "dialogs/graphics/palette_row_chooser.h"
#include "dialogs/graphics/tile_map_view.h"
#include "dialogs/graphics/tile_sheet_view.h"
#include "game/background.h"
#include "widgets/dialog.h"

namespace telvo {

/// Paints the tile map that a room without layer 2 has behind it.
class BG_Editor : public Dialog {
public:
    /// Runs the window on the background of the open room, or says why there is none to edit.
    static void Open(Document& document, QWidget* parent = nullptr);

    BG_Editor(Document& document, PcOffset map_offset, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMenuBar* MakeMenuBar();
    void ConnectPainting();

    void RipFromRom();
    void SaveToRom();
    void OpenFile();
    void SaveFile();
    void SetMap(BackgroundTilemap map);

    void Pick(TilemapWord word);
    void Stamp(TilemapWord& word) const;
    /// `cell` is in the page that is shown.
    void ClipboardToBG(QPoint cell);
    void EditCell(int cell, const std::function<void(TilemapWord&)>& change);
    int PageStart() const { return page_bar_->value() * kBackgroundPageWords; }
    void RedrawBackground();

    PcOffset map_offset_;
    BackgroundTilemap map_;
    /// Whether the map was painted or imported since it was last ripped or saved. Until then a save writes
    /// nothing, so that a stored stream which did not unpack is never replaced by the empty page shown for
    /// it.
    bool edited_ = false;
    /// Whether the brush was picked in the map, and so brings its own palette row.
    bool brush_from_map_ = false;

    PaletteRowChooser* palette_rows_;
    TileSheetView* sheet_;
    TileMapView* map_view_;
    QScrollBar* page_bar_;
    QCheckBox* force_to_background_;
};

}  // namespace telvo
