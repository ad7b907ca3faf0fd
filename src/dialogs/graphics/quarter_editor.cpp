/*
 * Edits the four tilemap words of one block, with `entry_` as the single source of what is shown.
 * Clicks, drops and the setters change `entry_`, `tiles_` or `palette_` and then call `Redraw`,
 * which brings pictures and buttons up to date. Quarters are numbered 0 and 1 across the top, 2
 * and 3 across the bottom, and that number indexes `entry_`, `controls_` and `pictures_` alike. No
 * signal tells of a change: the owner fetches the result with `Entry`.
 */
#include "dialogs/graphics/quarter_editor.h"

#include <utility>

#include "dialogs/graphics/palette_row_button.h"
#include "dialogs/graphics/tile_sheet_view.h"
#include "graphics/tile_pictures.h"
#include "widgets/controls.h"
#include "widgets/drag.h"

namespace telvo {
namespace {

constexpr int kQuarterSize = 6 * kTilePixels;
constexpr int kButtonSize = 26;
// Each half holds a strip of buttons and a quarter. With tiles of 8 pixels that is 2 * (26 + 48) =
// 148.
constexpr int kEditorSize = 2 * (kButtonSize + kQuarterSize);
constexpr int kMarkSize = 16;
constexpr int kTileCount = 1024;

}  // namespace

QuarterEditor::QuarterEditor() {
    setFixedSize(kEditorSize, kEditorSize);
    for (int quarter = 0; quarter < 4; ++quarter) {
        controls_[quarter] = MakeControls(quarter);
        // Kept in quarter order, since `DropTile` takes the index found here as the quarter.
        pictures_.append(controls_[quarter].Picture);
    }
    auto* mark = new Canvas("Command1", {kMarkSize, kMarkSize}, Qt::red);
    mark->setParent(this);
    // The mark overlaps the inner corner of each quarter, and without this it would swallow the
    // clicks meant for them.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->move((kEditorSize - kMarkSize) / 2, (kEditorSize - kMarkSize) / 2);
}

void QuarterEditor::SetEntry(const TileTableEntry& entry) {
    entry_ = entry;
    Redraw();
}

void QuarterEditor::SetTiles(PixelMap tiles) {
    tiles_ = std::move(tiles);
    Redraw();
}

void QuarterEditor::SetPalette(std::span<const QRgb> palette) {
    palette_.assign(palette.begin(), palette.end());
    Redraw();
}

void QuarterEditor::Redraw() {
    for (int quarter = 0; quarter < 4; ++quarter) {
        const TilemapWord word = entry_[quarter];
        const auto [picture, h_flip, v_flip, row] = controls_[quarter];
        picture->SetPicture(DrawTileMap({1, 1}, {&word, 1}, tiles_, palette_));
        // The mark is a sibling of the pictures, so the stacking order alone decides whether a
        // quarter covers its corner of the mark.
        word.Priority() ? picture->raise() : picture->lower();
        // `setChecked` does not emit `clicked`, so this cannot start another change.
        h_flip->setChecked(word.HFlip());
        v_flip->setChecked(word.VFlip());
        row->setText(QString::number(word.Palette()));
    }
}

void QuarterEditor::DropTile(QWidget& target, int tile, bool with_modifier) {
    const int quarter = int(pictures_.indexOf(&target));
    if (quarter < 0) return;
    entry_[quarter].SetTile(tile);
    // A tile in the sheet's last column has no right neighbour: tile 15 + 1 would be the start of
    // the next row. Then just the dropped tile is set.
    if (with_modifier && quarter == 0 && (tile + 1) % kTileSheetColumns != 0) {
        for (int other = 1; other < 4; ++other) {
            // For tile 37 the quarters 1, 2 and 3 get 38, 53 and 54. In the sheet's last row the
            // lower two would pass 1023 and keep their tiles.
            const int neighbor = tile + other / 2 * kTileSheetColumns + other % 2;
            if (neighbor < kTileCount) entry_[other].SetTile(neighbor);
        }
    }
    Redraw();
}

void QuarterEditor::DropRow(QWidget& target, int row, bool with_modifier) {
    if (!pictures_.contains(&target)) return;
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (with_modifier || pictures_[quarter] == &target) entry_[quarter].SetPalette(row);
    }
    Redraw();
}

QuarterEditor::Controls QuarterEditor::MakeControls(int quarter) {
    const Controls controls = {
        new TileGrid(ElementName("TileTablePicture3", quarter), {1, 1}, kQuarterSize),
        MakeToggle(ElementName("TileTableHFlip", quarter), "H"),
        MakeToggle(ElementName("TileTableVFlip", quarter), "V"),
        MakeButton(ElementName("TileTablePaletteCommand1", quarter), {}, "Palette Number"),
    };
    controls.HFlip->setToolTip("Horizontal Flip");
    controls.VFlip->setToolTip("Vertical Flip");
    controls.Picture->PinFrame();
    controls.Picture->SetFrame({});

    // For quarter 1 `side` is (1, 0): its picture starts one quarter further right, its H button
    // lies above it, its V button at the right edge and its row button in the top right corner.
    const QPoint side(quarter % 2, quarter / 2);
    const QPoint inner = QPoint(kButtonSize, kButtonSize) + side * kQuarterSize;
    const QPoint outer = side * (kEditorSize - kButtonSize);
    const auto place = [this](QWidget* control, QRect geometry) {
        control->setParent(this);
        control->setGeometry(geometry);
    };
    place(controls.Picture, {inner, controls.Picture->size()});
    place(controls.HFlip, {inner.x(), outer.y(), kQuarterSize, kButtonSize});
    place(controls.VFlip, {outer.x(), inner.y(), kButtonSize, kQuarterSize});
    place(controls.Row, {outer, QSize(kButtonSize, kButtonSize)});

    // `change` is a plain function pointer, so the lambdas passed below cannot capture anything.
    // The word is looked up at the time of the click, as `SetEntry` may have replaced it since.
    const auto on_click = [=, this](QPushButton* button, void (*change)(TilemapWord&)) {
        connect(button, &QPushButton::clicked, this, [=, this] {
            change(entry_[quarter]);
            Redraw();
        });
    };
    on_click(controls.HFlip, [](TilemapWord& word) { word.FlipAcross(); });
    on_click(controls.VFlip, [](TilemapWord& word) { word.FlipDown(); });
    on_click(controls.Row, [](TilemapWord& word) { word.SetPalette((word.Palette() + 1) % kPaletteRows); });
    connect(controls.Picture, &TileGrid::Pressed, this,
            [=, this](QPoint, Qt::MouseButton, Qt::KeyboardModifiers keys) { Press(quarter, keys); });
    return controls;
}

// Without a modifier key a press toggles the priority; with one it starts a drag of the quarter's
// tile. The tile number is copied at the press, and the drop sets one quarter, never its
// neighbours.
void QuarterEditor::Press(int quarter, Qt::KeyboardModifiers keys) {
    TilemapWord& word = entry_[quarter];
    if (keys == Qt::NoModifier) {
        word.SetPriority(!word.Priority());
        return Redraw();
    }
    TileGrid* picture = controls_[quarter].Picture;
    StartDrag(picture, picture->Picture().scaled(kTileCellSize, kTileCellSize),
              [this, tile = word.Tile()](QWidget& target, QPoint) { DropTile(target, tile, false); });
}

}  // namespace telvo
