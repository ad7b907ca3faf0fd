#include "dialogs/graphics/level_palette_panel.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "dialogs/graphics/block_files.h"
#include "dialogs/graphics/palette_row_button.h"
#include "graphics/level_palette.h"
#include "widgets/controls.h"
#include "widgets/drag.h"
#include "widgets/layouts.h"
#include "widgets/palette_exchange.h"

namespace telvo {
namespace {

constexpr QSize kSwatchSize(12, kPaletteRowHeight);

/// What the pointer shows while a row is carried.
QImage RowPicture(std::span<const QRgb> colors) {
    QImage picture(int(colors.size()), 1, QImage::Format_RGB32);
    for (int i = 0; i < picture.width(); ++i) picture.setPixel(i, 0, colors[i]);
    return picture.scaled(32, 12);
}

}  // namespace

LevelPalettePanel::LevelPalettePanel(Document& document, const GraphicSet& set)
    : QGroupBox("Palette Editor"),
      document_(document),
      set_number_(set.Number),
      editor_(new ColorEditor(this, {.BlueFirst = true})),
      swatches_(editor_->AddSwatches("Palette1", {kPaletteRowColors, kPaletteRows}, kSwatchSize)),
      holder_(new SwatchGrid("Palette2", {kPaletteRowColors, 1}, kSwatchSize)),
      constantly_save_(Named<QCheckBox>("RealTimePalette1", "Constantly Save and Update Map")) {
    setObjectName("TileTableFrame1_1");
    holder_->setToolTip("Drag-and-drop palette holder");
    setLayout(Grid({{Row({swatches_, MakeRowButtons()}), Row({editor_->Picker(), editor_->Sliders()})},
                    {Row({holder_, Stretch()}), constantly_save_}}));

    TellIfPaletteDoesNotUnpack(document_.User(), document_.Rom().Read(), set.PaletteOffset);
    std::vector<QRgb> colors;
    for (const SnesColor color : set.LevelPalette) colors.push_back(SnesToRgb(color));
    editor_->SetColors(colors);
    ApplySliders();

    connect(editor_, &ColorEditor::Selected, this, &LevelPalettePanel::ApplySliders);
    connect(editor_, &ColorEditor::Edited, this, &LevelPalettePanel::ApplySliders);
    connect(holder_, &SwatchGrid::Pressed, this, [this] {
        std::array<QRgb, kPaletteRowColors> held;
        std::ranges::transform(document_.Kept().PaletteHolder, held.begin(), SnesToSwatch);
        StartDrag(holder_, RowPicture(held), std::bind_front(&LevelPalettePanel::DropHolder, this));
    });
}

void LevelPalettePanel::SaveToRom() {
    const std::optional<RomImage> saved =
        SaveLevelPalette(document_.Rom(), document_.KnownBlocks(document_.Rom().Read()), set_number_,
                         Colors(), document_.User());
    if (saved) document_.ReloadGraphics(*saved);
}

void LevelPalettePanel::Import() {
    const std::vector<QRgb> colors =
        ImportPaletteFile(document_.User(), kLevelPaletteColors, kPaletteRowColors, kLevelPaletteColors);
    if (colors.empty()) return;
    editor_->SetColors(colors);
    editor_->Select(0);
}

void LevelPalettePanel::Export() {
    ExportPaletteFile(document_, Colors(), document_.Rom().SideFile(SetSuffix(set_number_)));
}

QLayout* LevelPalettePanel::MakeRowButtons() {
    QBoxLayout* column = Column({});
    column->setSpacing(0);
    for (int row = 0; row < kPaletteRows; ++row) {
        auto* button = new PaletteRowButton("TileTablePalette2", row);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &PaletteRowButton::Grabbed, this, [=, this](Qt::KeyboardModifiers keys) {
            StartDrag(button, RowPicture(Colors().subspan(row * kPaletteRowColors, kPaletteRowColors)),
                      [=, this](QWidget& target, QPoint) { DropRow(target, row, keys != Qt::NoModifier); });
        });
        column->addWidget(button);
        row_buttons_.append(button);
    }
    return column;
}

void LevelPalettePanel::DropRow(QWidget& target, int row, bool with_modifier) {
    // The holder is small, so the background of any frame stands in for it.
    if (&target != holder_ && !qobject_cast<QGroupBox*>(&target)) {
        return emit RowDropped(target, row, with_modifier);
    }
    for (int i = 0; i < kPaletteRowColors; ++i) {
        const QRgb color = Colors()[row * kPaletteRowColors + i];
        document_.Kept().PaletteHolder[i] = RgbToSnes(color);
        holder_->SetColor(i, color);
    }
}

void LevelPalettePanel::DropHolder(QWidget& target, QPoint position) {
    const int row =
        &target == swatches_ ? position.y() / kPaletteRowHeight : int(row_buttons_.indexOf(&target));
    if (row < 0) return;
    for (int index = row * kPaletteRowColors; const SnesColor color : document_.Kept().PaletteHolder) {
        // The selected colour belongs to the sliders.
        if (index != Selection()) editor_->SetColor(index, SnesToSwatch(color));
        ++index;
    }
    ApplySliders();
}

void LevelPalettePanel::ApplySliders() {
    editor_->SetColor(Selection(), SnesToSwatch(RgbToSnes(Colors()[Selection()])));
    emit Changed();
    if (constantly_save_->isChecked()) RunCommand(document_.User(), [this] { SaveToRom(); });
}

}  // namespace telvo
