/*
 * Edits a row of 16 colours from the ROM in a `ColorEditor`, which holds the working copy. The
 * constructor converts the stored colours for the screen, and `Save` converts them back and writes
 * them to the same offset. Import and export exchange that working copy with a file, so an
 * imported palette reaches the ROM only through `Save`.
 */
#include "dialogs/enemies/palette1.h"

#include <utility>
#include <vector>

#include "graphics/color.h"
#include "widgets/layouts.h"
#include "widgets/palette_exchange.h"

namespace telvo {
namespace {

constexpr int kColorCount = 16;

}  // namespace

Palette1::Palette1(Document& document, PcOffset palette_offset, QString species, QWidget* parent)
    : Dialog(document, "Palette1", "Enemy Palette Editor", parent),
      palette_offset_(palette_offset),
      species_(std::move(species)) {
    QBoxLayout* files = Column({CommandButton("SaveTPL1", "Export Palette", [this] { Export(); }),
                                CommandButton("LoadTPL1", "Import Palette", [this] { Import(); }),
                                colors_->AddSwatches("ColorLabel1", {4, 4}, {32, 32})});
    files->setSpacing(2);
    QBoxLayout* buttons = Column({CommandButton("SavePalette1", "Save ROM", [this] { Save(); }),
                                  CommandButton("Command1", "Cancel", [this] { reject(); })});
    buttons->setSpacing(2);
    SetContents(Column({Row({files, colors_->Picker()}), colors_->Sliders(), buttons}));

    std::vector<QRgb> colors;
    for (const SnesColor color : Rom().Read().ReadArray<SnesColor>(palette_offset, kColorCount)) {
        colors.push_back(SnesToSwatch(color));
    }
    colors_->SetColors(colors);
}

void Palette1::Export() {
    ExportPaletteFile(Doc(), CutToFiveBits(colors_->Colors()), BesideImage(Rom(), species_));
}

void Palette1::Import() {
    const std::vector<QRgb> colors = ImportPaletteFile(User(), kColorCount, kColorCount, kColorCount);
    // An empty result means that there is nothing to take over, so the colours on the screen stay
    // as they are.
    if (colors.empty()) return;
    colors_->SetColors(colors);
    colors_->Select(0);
}

void Palette1::Save() {
    std::vector<SnesColor> palette;
    for (const QRgb color : colors_->Colors()) palette.push_back(RgbToSnes(color));
    Rom().Edit([&](RomImage& image) { image.Write(palette_offset_, palette); });
    accept();
}

}  // namespace telvo
