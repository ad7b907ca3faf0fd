/*
 * Converts an unpacked background between bytes and tile words, finds the compressed map that a
 * room's background data names, and works out what painting does to a cell.
 */
#include "game/background.h"

#include "room/room_header.h"

namespace telvo {
namespace {

/// The instruction that unpacks a map. The map's address follows it.
constexpr std::uint16_t kDecompressInstruction = 0x0004;

}  // namespace

BackgroundTilemap DecodeBackground(ByteSpan bytes) {
    // The division rounds down: 5 bytes give two words, and the fifth goes to `OddByte`.
    BackgroundTilemap map{DecodeArray<TilemapWord>(bytes, 0, bytes.size() / 2)};
    if (bytes.size() % 2 != 0) map.OddByte = bytes.back();
    return map;
}

Bytes EncodeBackground(const BackgroundTilemap& map) {
    Bytes bytes = Encode(map.Words);
    if (map.OddByte) bytes.push_back(*map.OddByte);
    return bytes;
}

std::optional<PcOffset> FindBackgroundMap(const RomImage& image, std::uint16_t bg_data_pointer) {
    const PcOffset data = SnesToPc(kRoomBank, bg_data_pointer);
    if (image.Word(data) != kDecompressInstruction) return {};
    // The instruction itself is a word, so the address starts two bytes further on.
    return SnesToPc(image.Read<SnesAddress>(data + 2));
}

TilemapWord PaintBackgroundCell(TilemapWord cell, TilemapWord brush, int palette_row) {
    TilemapWord painted;
    painted.SetTile(brush.Tile());
    painted.SetPalette(palette_row);
    painted.SetPriority(cell.Priority() || brush.Priority());
    return painted;
}

}  // namespace telvo
