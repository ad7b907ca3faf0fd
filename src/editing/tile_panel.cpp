/*
 * Turns mouse selections on the tile grid into clipboard contents. A press sets the anchor, a drag
 * stretches the frame from it, and the release copies the span with the tiles' defaults and clears
 * the anchor. The defaults are read from the file of the current room's graphic set whenever they
 * are needed, so a change of room or set needs no reloading here. The grid slides behind the
 * panel's edges as the bar moves, one tile row per step.
 */
#include "editing/tile_panel.h"

#include <utility>

#include <QWheelEvent>

#include "base/hex.h"
#include "editing/clipboard_rules.h"
#include "editing/make_defaults.h"
#include "widgets/controls.h"

namespace telvo {

TilePanel::TilePanel(Document& document, QSize size, QWidget* parent)
    : QWidget(parent),
      document_(document),
      tiles_(new TileGrid("MenuPicture1", {kSheetColumns, kSheetBlocks / kSheetColumns}, kBlockPixels)),
      bar_(MakeScrollBar("PictureScroll1", Qt::Vertical, 0, size.height() / kBlockPixels)) {
    setObjectName("Picture1");
    setFixedSize(size);
    tiles_->setParent(this);
    bar_->setParent(this);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setGeometry(tiles_->width(), 0, width() - tiles_->width(), height());

    connect(bar_, &QScrollBar::valueChanged, this, [this](int row) { tiles_->move(0, -row * kBlockPixels); });
    connect(tiles_, &TileGrid::Pressed, this, &TilePanel::BeginSelection);
    connect(tiles_, &TileGrid::Released, this, &TilePanel::EndSelection);
    // Moves also arrive with no button down; the frame follows only a drag that began with a press
    // on the grid.
    connect(tiles_, &TileGrid::Moved, this, [this](QPoint tile, Qt::MouseButtons buttons) {
        if (buttons && anchor_) tiles_->SetFrame(Span(*anchor_, tile));
    });
    connect(tiles_, &TileGrid::DoubleClicked, this,
            [this](QPoint tile) { RunCommand(document_.User(), [&] { EditTileDefaults(tile); }); });
    connect(&document, &Document::GraphicsChanged, this, &TilePanel::ShowGraphicSheet);
    connect(&document, &Document::RoomLoaded, this, [this] { bar_->setValue(0); });
    ShowGraphicSheet();
}

void TilePanel::ShowBlock(int block) {
    constexpr int kRowsOfQuarter = 8;
    const int row = block / kSheetColumns;
    tiles_->SetFrame({block % kSheetColumns, row, 1, 1});
    // Rounds down to a multiple of eight rows: row 13 scrolls to row 8, and row 31 to row 24.
    bar_->setValue(row - row % kRowsOfQuarter);
}

void TilePanel::wheelEvent(QWheelEvent* event) {
    static_cast<QObject*>(bar_)->event(event);
}

TileDefaultsFile TilePanel::Defaults() const {
    // The room counts graphic sets from 0 and the paths count from 1, so set 0 asks for path
    // number 1.
    const int graphic_set = document_.CurrentRoom().CurrentState.GraphicSet + 1;
    return TileDefaultsFile(document_.Folder().TileDefaultsPath(graphic_set));
}

void TilePanel::ShowGraphicSheet() {
    tiles_->SetPicture(document_.Sheet().Image());
    // The bar stops where the last row touches the lower edge: 32 rows with 12 in sight give a
    // maximum of 20.
    bar_->setMaximum(document_.Sheet().RowCount() - bar_->pageStep());
}

void TilePanel::BeginSelection(QPoint tile) {
    anchor_ = tile;
    document_.EditClipboard(ClearMirroring);
    const TileDefault values = Defaults().Of(tiles_->IndexOf(tile));
    // Shows the stored type uncut, so a value above 15 from a damaged file can be seen here.
    document_.ShowStatus(Hex(values.Type) + "   " + Hex(values.BTS));
}

void TilePanel::EndSelection(QPoint tile) {
    // Takes the anchor and clears it in one step, so a second release without a new press copies
    // nothing.
    const std::optional<QPoint> anchor = std::exchange(anchor_, std::nullopt);
    if (!anchor) return;
    document_.EditClipboard(
        [&](BlockClipboard& clipboard) { CopyTilesToClipboard(clipboard, Defaults(), Span(*anchor, tile)); });
}

void TilePanel::EditTileDefaults(QPoint tile) {
    // Ends any selection still under way, so that a release arriving late does not copy tiles.
    anchor_.reset();
    const int number = tiles_->IndexOf(tile);
    // Values kept from the previous dialog take precedence over the tile's own stored defaults.
    MakeDefaults dialog(document_, kept_values_.value_or(Defaults().Of(number)), this);
    dialog.exec();
    kept_values_ = dialog.KeepsValues() ? std::optional(dialog.Values()) : std::nullopt;
    Defaults().Store(number, dialog.Values());

    // The tile is on the clipboard, and takes its new defaults at once.
    BeginSelection(tile);
    // Needs the anchor that BeginSelection has just set, and would return at once without it.
    EndSelection(tile);
}

}  // namespace telvo
