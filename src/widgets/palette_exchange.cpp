#include "widgets/palette_exchange.h"

#include <optional>

#include <QDir>

#include "base/error.h"
#include "base/files.h"
#include "base/open_save.h"
#include "graphics/color.h"
#include "graphics/palette_file.h"

namespace telvo {

void ExportPaletteFile(Document& document, std::span<const QRgb> colors, const QString& path_stem) {
    if (BesideImage(document.Rom(), {}).isEmpty()) {
        return document.User().Tell("TELVO's path must have a \"\\\" in it.\nAre you on a Mac?");
    }
    const PaletteFileFormat format = document.Preferences().PaletteFormat;
    const QString path = path_stem + PaletteFileExtension(format);
    document.Rom().RefuseImage(path);
    WriteFile(path, EncodePaletteFile(colors, format));
    document.User().Tell("Palette saved to \"" + QDir::toNativeSeparators(path) + "\"");
}

std::vector<QRgb> ImportPaletteFile(Prompter& user, int palette_count, int bitmap4_count, int bitmap8_count) {
    OpenSave dialog;
    dialog.Filter = "Usable Palettes|*.TPL;*.PAL;*.FPL;*.BMP";
    if (!dialog.ShowOpen(user)) {
        user.Tell("No palette chosen!");
        return {};
    }
    const QString& path = dialog.FileName;
    const Bytes file = ReadFile(path);
    const std::optional<std::vector<QRgb>> colors =
        path.endsWith(".bmp", Qt::CaseInsensitive)
            ? DecodeBitmapColors(file, bitmap4_count, bitmap8_count)
            : DecodePaletteFile(file, PaletteFormatOf(path), palette_count);
    if (!colors) {
        user.Tell("Bitmap needs to be 16 color or 256 color (ie- 4-bit or 8-bit).", "Whoopsie!",
                  Icon::Information);
        return {};
    }
    if (colors->empty()) throw FileError(path, "The file holds no colors.");
    return *colors;
}

QString BesideImage(const RomFile& rom, const QString& name) {
    const QString path = QDir::fromNativeSeparators(rom.Path());
    return path.left(path.lastIndexOf('/') + 1) + name;
}

std::vector<QRgb> CutToFiveBits(std::span<const QRgb> colors) {
    std::vector<QRgb> cut;
    for (const QRgb color : colors) cut.push_back(SnesToSwatch(RgbToSnes(color)));
    return cut;
}

}  // namespace telvo
