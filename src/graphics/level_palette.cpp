#include "graphics/level_palette.h"

#include <vector>

#include "game/compressed_block.h"
#include "graphics/graphic_set.h"
#include "room/offset_list.h"

namespace telvo {
namespace {

/// In the game, level data follows the last palette.
constexpr int kLastPaletteLimit = 213;
constexpr int kUnlimitedPalette = 256;
constexpr std::uint16_t kUnusedColorBit = 0x8000;

int AskRoomOfLastPalette(Prompter& user) {
    const bool limited = user.AskYesNo(
        "There is no palette listed after this one.\n"
        "To prevent overwriting data, it is recommended that you keep the palette below 214.  "
        "Do you wish to limit this palette?");
    return limited ? kLastPaletteLimit : kUnlimitedPalette;
}

std::vector<PcOffset> PaletteOffsets(const RomImage& image) {
    std::vector<PcOffset> offsets;
    for (int set = 1; set <= kGraphicSetCount; ++set) {
        offsets.push_back(SnesToPc(image.Read<GraphicSetEntry>(GraphicSetEntryOffset(set)).Palette));
    }
    return offsets;
}

}  // namespace

std::optional<RomImage> SaveLevelPalette(const RomFile& rom, int set_number, std::span<const QRgb> colors,
                                         Prompter& user) {
    RomImage image = rom.Read();
    const std::vector<PcOffset> offsets = PaletteOffsets(image);
    const PcOffset offset = offsets[set_number - 1];
    const Bytes stored = image.Decompress(offset).Data;
    const std::vector<SnesColor> stored_colors = DecodeArray<SnesColor>(stored, 0, stored.size() / 2);

    std::vector<SnesColor> palette;
    for (const QRgb color : colors) {
        SnesColor word = RgbToSnes(color);
        // The console ignores the top bit, which no control shows, so it stays as it was.
        const std::size_t index = palette.size();
        if (index < stored_colors.size()) word.bits |= stored_colors[index].bits & kUnusedColorBit;
        palette.push_back(word);
    }
    const Bytes data = Encode(palette);
    // Another packer may have made a shorter stream of the same colours, which is best left as it is.
    if (data == stored) return image;
    const Bytes stream = RecompressBytes(data);
    const int size = int(stream.size());

    const std::optional<int> space = SpaceAt(offset, offsets);
    const int room = space ? *space : AskRoomOfLastPalette(user);
    if (size > room) {
        user.Tell(
            "Data too large and will overwrite next palette.\n"
            "Adjust pointers to make more room or change the palette.",
            QString("Allowed=%1 | Used=%2").arg(room - 1).arg(size - 1), Icon::Critical);
        if (!AskToOverwrite(user)) return {};
    }
    // The file may have changed while a question was open. Otherwise one reading does, which counts when
    // every step of a slider is saved.
    if (!space || size > room) image = rom.Read();
    image.WriteBytes(offset, stream);
    rom.Replace(image);
    return image;
}

}  // namespace telvo
