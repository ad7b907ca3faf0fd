#include "graphics/level_palette.h"

#include <vector>

#include "base/hex.h"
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

/// The stored palette with the editor's colours in it. The editor shows a colour that is not stored as
/// black, so only one that is not black lengthens the palette, up to it.
Bytes EditedPalette(const Bytes& stored, std::span<const QRgb> colors) {
    std::vector<SnesColor> palette = DecodeArray<SnesColor>(stored, 0, stored.size() / 2);
    const std::size_t stored_count = palette.size();
    std::size_t count = stored_count;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        SnesColor word = RgbToSnes(colors[i]);
        if (i >= stored_count) {
            palette.push_back(word);
            if (word != SnesColor()) count = i + 1;
            continue;
        }
        // The console ignores the top bit, which no control shows, so it stays as it was.
        word.bits |= palette[i].bits & kUnusedColorBit;
        palette[i] = word;
    }
    palette.resize(count);
    Bytes data = Encode(palette);
    // An odd last byte is half a colour, which the editor does not show.
    if (count == stored_count && stored.size() % 2 != 0) data.push_back(stored.back());
    return data;
}

}  // namespace

void TellIfPaletteDoesNotUnpack(Prompter& user, const RomImage& image, PcOffset offset) {
    if (!image.Decompress(offset).Data.empty()) return;
    user.Tell(QString("The stream of the level palette at $%1 is damaged: it does not unpack, so its colours "
                      "are shown black.\nA save writes only the new stream there.")
                  .arg(PadHex(offset, 6)),
              "Damaged block.", Icon::Warning);
}

std::optional<RomImage> SaveLevelPalette(const RomFile& rom, const BlockMap& known, int set_number,
                                         std::span<const QRgb> colors, Prompter& user) {
    RomImage image = rom.Read();
    const std::vector<PcOffset> offsets = PaletteOffsets(image);
    const PcOffset offset = offsets[set_number - 1];
    // A damaged stream runs on over other data, of which the palette keeps only what it may hold.
    const Bytes stored = KeptOfBlock(image.Decompress(offset).Data, kLevelPaletteCapacity);
    const Bytes data = EditedPalette(stored, colors);
    // Another packer may have made a shorter stream of the same colours, which is best left as it is.
    if (data == stored) return image;
    // Only here: a constant save runs whenever a colour is selected, too.
    rom.RefuseIfHeaderInDoubt();
    const Bytes stream = RecompressBytes(data);

    // Bytes that are no palette tell nothing of what follows them, so only free bytes count as room there.
    if (!HoldsSoundStream(image, known, offset, kLevelPaletteCapacity)) {
        if (!SaveCompressedBlocks(rom, known, {{"level palette", offset, stream, kLevelPaletteCapacity}},
                                  user)) {
            return {};
        }
        return rom.Read();
    }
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
