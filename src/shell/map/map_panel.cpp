/*
 * Builds the controls under the map and keeps the state that they share: the graphics, the tiles
 * made from them in the chosen palette line, and the brush. Changes of graphics or palette go
 * through `ShowTiles`, which refreshes the panel and then asks for the map to be redrawn. The
 * panel does not touch the map itself; its buttons only emit signals.
 */
#include "shell/map/map_panel.h"

#include <QFont>
#include <QPixmap>

#include "widgets/controls.h"
#include "widgets/drag.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

// An index into the list, whose entries run from 0 to 7 in order, so that index and palette line
// are the same number.
constexpr int kFirstPaletteLine = 3;
/// The long captions must fit beside the tiles in the smallest window.
constexpr int kFontPixels = 11;
constexpr QSize kButtonSize(76, 22);
constexpr QSize kSwatchSize(16, 16);

QPushButton* MakeSmallButton(const QString& name, const QString& caption) {
    QPushButton* button = MakeButton(name, caption);
    button->setFixedSize(kButtonSize);
    return button;
}

}  // namespace

MapPanel::MapPanel(Document& document, const QImage& ship_icon)
    : document_(document),
      menu_(new TileGrid("MapMenu1", {kMapMenuColumns, kMapTileCount / kMapMenuColumns}, kMapCellPixels)),
      preview_(new Canvas("MapPicture3", {64, 64})),
      palette_line_(MakeList("MapTypeCombo1", {"0", "1", "2", "3", "4", "5", "6", "7"})),
      magnifier_(new Canvas("MapMagnify2", {72, 72})),
      reveals_(Named<QCheckBox>("ShowStation1", "Mapping station reveals tile")),
      move_room_(MakeToggle("MoveRoomCheck1", "Move  Room's X/Y With On Next Click (or hold \"M\")")),
      ship_icon_(MakeLabel("MapIconImage1_0")) {
    setObjectName("MapFrame1");
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);

    QLayout* upper =
        Row({MakeBrushControls(), Stretch(), MakePaletteControls(), Stretch(), magnifier_, MakeCommands()});
    QLayout* options = Column({reveals_, MakeRevealOption(), move_room_});
    options->setSpacing(0);
    QLayout* lower = Row({options, MakeIcons(ship_icon)});
    QLayout* contents = Row({menu_, Column({upper, lower})});
    contents->setContentsMargins(2, 0, 0, 0);
    setLayout(contents);

    connect(menu_, &TileGrid::Pressed, this, &MapPanel::ChooseTile);
    // Connected after `MakePaletteControls` has chosen the first line, so that choice does not
    // draw tiles before there are graphics.
    connect(palette_line_, &QComboBox::currentIndexChanged, this, &MapPanel::ShowTiles);
    // A hidden panel skips the work. It catches up when `SetTileGraphics` is called, as each
    // `LoadMap` does.
    connect(&document, &Document::GraphicsChanged, this, [this] {
        if (isVisible()) ShowTiles();
    });
}

void MapPanel::SetTileGraphics(ByteSpan graphics) {
    // Copied, because the caller's bytes may belong to an image that is gone when the palette next
    // changes.
    graphics_.assign(graphics.begin(), graphics.end());
    ShowTiles();
}

void MapPanel::SetBrush(MapCell brush) {
    // The brush is kept in two places: the word here and the reveal flag in the check box. `Brush`
    // joins them, so ticking the box changes the brush without further code.
    brush_ = brush.Word;
    reveals_->setChecked(brush.Revealed);
    ShowBrush();
}

bool MapPanel::TakeMoveRoomRequest() {
    // Read before the release, so a second call in a row returns false.
    const bool requested = move_room_->isChecked();
    move_room_->setChecked(false);
    return requested;
}

QLayout* MapPanel::MakeBrushControls() {
    // The method to call is passed in, so both buttons share this code. They flip the brush only;
    // the cells on the map are flipped by the canvas's keys.
    const auto flip_button = [this](int index, const QString& caption, void (TilemapWord::*flip)()) {
        QPushButton* button = MakeSmallButton(ElementName("MapCommand1", index), caption);
        connect(button, &QPushButton::clicked, this, [this, flip] {
            (brush_.*flip)();
            ShowBrush();
        });
        return button;
    };
    return Row({preview_, Column({Stretch(), flip_button(0, "Horizontal", &TilemapWord::FlipAcross),
                                  flip_button(1, "Vertical", &TilemapWord::FlipDown), Stretch()})});
}

QLayout* MapPanel::MakePaletteControls() {
    palette_line_->setCurrentIndex(kFirstPaletteLine);
    palette_line_->setToolTip("Palette line");
    QBoxLayout* swatches = Row({});
    swatches->setSpacing(1);
    // The labels get their colours later, in `ShowTiles`.
    for (int i = 0; i < MapTiles::kColorCount; ++i) {
        colors_[i] = MakeLabel(ElementName("MapColorLabel", i));
        colors_[i]->setFixedSize(kSwatchSize);
        colors_[i]->setFrameShape(QFrame::Box);
        swatches->addWidget(colors_[i]);
    }
    return Column({Stretch(), palette_line_, swatches, Stretch()});
}

QLayout* MapPanel::MakeCommands() {
    const auto command = [this](const QString& name, const QString& caption, void (MapPanel::*signal)()) {
        QPushButton* button = MakeSmallButton(name, caption);
        connect(button, &QPushButton::clicked, this, signal);
        return button;
    };
    QPushButton* load = command("LoadMap", "Load Map", &MapPanel::LoadRequested);
    QPushButton* save = command("SaveMap", "Save Map", &MapPanel::SaveRequested);
    QPushButton* patch = command("QelMapCommand1", "Qel Map", &MapPanel::MapPatchRequested);

    // Shown before it has a parent, the button would open as a window.
    patch->setParent(this);
    // Run once now for the ROM that is already open, and again for each one opened later.
    // `OfferMapPatch` opens the ROM again after patching, which brings the button up to date.
    const auto offer_patch = [this, patch] { patch->setVisible(document_.Features().LacksMapPatch); };
    offer_patch();
    connect(&document_, &Document::RomOpened, this, offer_patch);

    QBoxLayout* column = Column({load, save, patch, Stretch()});
    column->setSpacing(3);
    return column;
}

QWidget* MapPanel::MakeRevealOption() {
    auto* option = Named<QCheckBox>("RevealHiddenTilesCheck1", "Reveal Hidden Tiles");
    // Set before the signal is connected, or building the panel would already write to the
    // preferences.
    option->setChecked(document_.Preferences().RevealHiddenTiles);
    connect(option, &QCheckBox::toggled, this, [this](bool checked) {
        // Stored before `LookChanged` is emitted, because the editor reads this setting from the
        // document when it draws.
        document_.EditPreferences([&](Settings& settings) { settings.RevealHiddenTiles = checked; });
        emit LookChanged();
    });
    return option;
}

QWidget* MapPanel::MakeIcons(const QImage& ship_icon) {
    // Twice its size, with pixels to spare: on a dense screen a label would blur what it enlarges.
    QPixmap enlarged = QPixmap::fromImage(ship_icon.scaled(ship_icon.size() * 4));
    // Four times the pixels at a ratio of 2: an icon 16 pixels wide is scaled to 64 and takes up
    // 32.
    enlarged.setDevicePixelRatio(2);
    ship_icon_->setPixmap(enlarged);
    ship_icon_->setAlignment(Qt::AlignCenter);
    ship_icon_->setToolTip("Drag the ship onto the map of Crateria.");
    // Reports the widget under the drop, whichever it is. The editor ignores those that are not
    // its canvas.
    MakeDragSource(ship_icon_, ship_icon,
                   [this](QWidget& target, QPoint position) { emit ShipDropped(&target, position); });
    return Group("Map Icons", Row({ship_icon_}));
}

void MapPanel::ChooseTile(QPoint cell) {
    // Starts from a new word, so flips made to the previous brush are not carried over. The reveal
    // flag is also set again.
    TilemapWord word;
    word.SetTile(menu_->IndexOf(cell));
    word.SetPalette(palette_line_->currentIndex());
    SetBrush({.Word = word, .Revealed = true});
}

void MapPanel::ShowTiles() {
    // Comes first, since the swatches, the menu, the preview and the listeners of `LookChanged`
    // all draw from `tiles_`. The brush keeps the palette number it was chosen with until another
    // tile is picked.
    tiles_ = MapTiles(graphics_, document_.Sheet().PaletteRow(palette_line_->currentIndex()));
    for (int i = 0; i < MapTiles::kColorCount; ++i) SetBackColor(colors_[i], tiles_.Color(i));
    menu_->SetPicture(tiles_.DrawMenu());
    ShowBrush();
    emit LookChanged();
}

void MapPanel::ShowBrush() {
    preview_->SetPicture(tiles_.DrawCell(Brush()));
}

}  // namespace telvo
