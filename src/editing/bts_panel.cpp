/*
 * Offers BTS values, slopes and special blocks that are dragged onto the room. Each source wraps
 * its change to a block in a drop handler, which points the view at the drop and applies the
 * change to the block there. The slope chooser is redrawn from the two flip boxes and from the
 * preference for yellow slopes. That preference is kept by the document, so the button changes it
 * there and the panel follows the document's signal.
 */
#include "editing/bts_panel.h"

#include <utility>

#include "base/hex.h"
#include "editing/block_rules.h"
#include "graphics/slope_shapes.h"
#include "widgets/canvas.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr QSize kSlopeCells(kSlopeChooserColumns, 8);
// With the yellow slopes hidden, only the upper four of the eight rows remain.
constexpr QSize kGreenSlopeCells(kSlopeChooserColumns, 4);
constexpr QColor kYellowShownColor(255, 255, 200);
constexpr QColor kYellowHiddenColor(200, 255, 180);
constexpr auto kDragPicture = ":/ui/bts_drag.png";

QStringList BTSItems() {
    const std::pair<BTSValue, const char*> notes[] = {
        {0x00, "1x1 spawn"},  {0x01, "2x1 spawn"}, {0x02, "1x2 spawn"},  {0x03, "2x2 spawn"},
        {0x04, "1x1"},        {0x05, "2x1"},       {0x06, "1x2"},        {0x07, "2x2"},
        {0x40, "right door"}, {0x41, "left door"}, {0x42, "floor door"}, {0x43, "ceiling door"},
    };
    QStringList items;
    // One item for each value in order, so that an item's index is its BTS value.
    // `MakeValueSource` depends on this, and the notes are therefore added to items and never
    // inserted between them: 0x40 reads "40 (right door)".
    for (int value = 0; value <= 0xFF; ++value) items << PadHex(value, 2);
    for (const auto& [value, note] : notes) items[value] += QString(" (%1)").arg(note);
    return items;
}

}  // namespace

BTSPanel::BTSPanel(Document& document, RoomView& view, QWidget* parent)
    : QWidget(parent),
      document_(document),
      view_(view),
      slopes_(new TileGrid("Slopes1", kSlopeCells, kBlockPixels)),
      horizontal_flip_(Named<QCheckBox>("BTSMenuFlip_0", "Horizontal Flip")),
      vertical_flip_(Named<QCheckBox>("BTSMenuFlip_1", "Vertical Flip")),
      hide_yellow_(MakeToggle("YellowSlopes1", {})) {
    setLayout(Column({MakeValueSource(), MakeSlopeSource(), MakeSpecialSource(), Stretch()}));
    layout()->setContentsMargins(5, 4, 5, 0);
    layout()->setSpacing(10);
}

QWidget* BTSPanel::MakeValueSource() {
    QComboBox* values = MakeList("BTS_List1", BTSItems());
    values->setStyleSheet("combobox-popup: 0");  // Or the list would be as high as the screen.
    values->setMaxVisibleItems(16);
    const QImage picture(kDragPicture);
    auto* handle = new Canvas("BTS_Image1", picture.size(), Qt::transparent);
    handle->SetPicture(picture);
    handle->setToolTip("Drag over tile to change");
    // The handler holds the list itself and reads the chosen item at the drop, not when the drag
    // starts.
    MakeDragSource(handle, picture, DropBTSTool([values](LevelData& level, int block) {
                       SetBlockBTS(level, block, values->currentIndex());
                   }));
    return Group("BTS", Row({values, handle}), "BTS_Drag1");
}

QWidget* BTSPanel::MakeSlopeSource() {
    connect(slopes_, &TileGrid::Moved, this,
            [this](QPoint cell) { document_.ShowStatus(Hex(SlopeAt(cell))); });
    connect(slopes_, &TileGrid::Pressed, this, [this](QPoint cell, Qt::MouseButton button) {
        if (button != Qt::LeftButton) return;
        // The dragged picture is cut from the chooser, with its flips. The slope's value is
        // captured at the press, so the drop places what was picked up.
        StartDrag(slopes_, slopes_->Picture().copy(slopes_->CellRect(cell)),
                  DropBTSTool([slope = SlopeAt(cell)](LevelData& level, int block) {
                      PlaceSlope(level, block, slope);
                  }));
    });
    connect(horizontal_flip_, &QCheckBox::toggled, this, &BTSPanel::ShowSlopes);
    connect(vertical_flip_, &QCheckBox::toggled, this, &BTSPanel::ShowSlopes);
    // `clicked` comes from the user alone, while `toggled` would also fire when `ShowSlopes` sets
    // the button, and would edit the preferences again during a redraw.
    connect(hide_yellow_, &QPushButton::clicked, this, [this](bool hidden) {
        document_.EditPreferences([&](Settings& settings) { settings.YellowSlopesShown = !hidden; });
    });
    connect(&document_, &Document::PreferencesChanged, this, &BTSPanel::ShowSlopes);
    ShowSlopes();

    QBoxLayout* row = Row({slopes_, Column({horizontal_flip_, vertical_flip_, hide_yellow_, Stretch()})});
    row->setAlignment(slopes_, Qt::AlignTop);
    QWidget* panel = Panel(row);
    // The height of all eight rows, so that the panel keeps its size when the chooser shrinks to
    // four.
    panel->setFixedHeight(kSlopeCells.height() * kBlockPixels);
    return panel;
}

QWidget* BTSPanel::MakeSpecialSource() {
    auto* kinds = new TileGrid("Special1", {kSpecialBlockKinds, 1}, kBlockPixels);
    kinds->SetPicture(QImage(document_.Folder().File("bts_special.gif")));
    auto* respawning = Named<QCheckBox>("ReSpawning1", "ReSpawning");
    respawning->setChecked(true);
    // The grid has a single row, so a cell's x, from 0 to 8, is the kind that `PlaceSpecialBlock`
    // expects.
    connect(kinds, &TileGrid::Pressed, this, [this, kinds, respawning](QPoint cell, Qt::MouseButton button) {
        if (button != Qt::LeftButton) return;
        StartDrag(kinds, QImage(kDragPicture), DropBTSTool([cell, respawning](LevelData& level, int block) {
                      PlaceSpecialBlock(level, block, cell.x(), respawning->isChecked());
                  }));
    });
    return Panel(Row({kinds, respawning}));
}

DropHandler BTSPanel::DropBTSTool(std::function<void(LevelData&, int)> change) {
    // The handler owns its copy of the change, since it runs after the function that made it has
    // returned.
    return [this, change = std::move(change)](QWidget& target, QPoint position) {
        // A drop on any other widget does nothing.
        if (&target != &view_) return;
        // `EditCursorBlock` works on the block under the cursor, which therefore has to be moved
        // to the drop first.
        view_.PointAt(position);
        view_.EditCursorBlock(change);
    };
}

BTSValue BTSPanel::SlopePage() const {
    // The two flags are separate, so with both boxes checked the page is mirrored both ways.
    return (horizontal_flip_->isChecked() ? kSlopeFlippedAcross : 0) |
           (vertical_flip_->isChecked() ? kSlopeFlippedDown : 0);
}

void BTSPanel::ShowSlopes() {
    const bool yellow = document_.Preferences().YellowSlopesShown;
    hide_yellow_->setChecked(!yellow);
    hide_yellow_->setText(yellow ? "Yellow Shown" : "Yellow Hidden");
    SetBackColor(hide_yellow_, yellow ? kYellowShownColor : kYellowHiddenColor);
    // The number of cells is set before the picture, because the picture is cut to the grid's
    // rectangle.
    slopes_->SetCellCount(yellow ? kSlopeCells : kGreenSlopeCells);
    slopes_->SetPicture(DrawSlopeChooser(SlopePage()).copy(slopes_->rect()));
}

}  // namespace telvo
