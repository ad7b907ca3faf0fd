#pragma once

#include <QMenuBar>

#include "dialogs/graphics/graphics_files.h"
#include "dialogs/graphics/level_palette_panel.h"
#include "dialogs/graphics/tile_table_panel.h"
#include "widgets/dialog.h"

namespace telvo {

/// Edits the palette, the tile tables and the graphics of the open room's set. Its caller keeps the
/// brightness normal meanwhile, so that the preview of the blocks shows the true colours.
class GraphicEditor : public Dialog {
    Q_OBJECT

public:
    explicit GraphicEditor(Document& document, QWidget* parent = nullptr);

signals:
    /// The block that is being edited now, for the room editor's tile selector to follow.
    void BlockChosen(int block);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMenuBar* MakeMenuBar();
    void AddGraphicsMenu(QMenu* menu, SetPart part);
    void ShowPalette();

    LevelPalettePanel* palette_;
    TileTablePanel* tile_tables_;
};

}  // namespace telvo
