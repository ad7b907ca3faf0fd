/*
 * Loads and saves an area's map, which the ROM keeps as two records: a tilemap word for each cell,
 * and a bit for each cell that tells whether the map station reveals it. Loading joins the two
 * into cells and saving takes them apart again, both in stored order. The functions for rooms
 * convert between a header's map position and map cells, which lie one row lower.
 */
#include "game/area_map.h"

#include <cstdint>

#include "base/error.h"

namespace telvo {
namespace {

constexpr PcOffset kStationRevealTable = 0x11727;  // $82:9727
constexpr PcOffset kShipMapPosition = 0x14853;     // $82:C853
constexpr PcOffset kMapTileGraphics = 0xD3200;     // $9A:B200
constexpr int kMapTileBytes = 16;

constexpr int kCellCount = kMapColumns * kMapRows;
constexpr int kFirstRoomRow = 1;

using AreaMapWords = std::array<TilemapWord, kCellCount>;
using StationRevealBits = std::array<std::uint8_t, kCellCount / 8>;
using ShipMapPosition = std::array<std::int16_t, 2>;

/// Unlike the maps, these are stored in the order of the areas.
constexpr PcOffset StationRevealOffset(int area) {
    return kStationRevealTable + area * kStoredSize<StationRevealBits>;
}

constexpr std::uint8_t RevealBit(int cell) {
    // The first cell of a byte has the top bit: cell 10 is bit $20 of byte 1.
    return std::uint8_t(0x80 >> cell % 8);
}

}  // namespace

AreaMap LoadAreaMap(const RomImage& image, int area) {
    // The offsets below are plain arithmetic, so a higher area would be read from behind the
    // tables.
    if (area >= int(kAreaNames.size())) {
        throw Error("This room is in area " + AreaName(area) + ". Only the areas 00 to 07 have a map.");
    }
    const auto words = image.Read<AreaMapWords>(AreaMapOffset(area));
    const auto bits = image.Read<StationRevealBits>(StationRevealOffset(area));

    AreaMap map{.Area = area};
    for (int i = 0; i < kCellCount; ++i) map.Cells[i] = {words[i], (bits[i / 8] & RevealBit(i)) != 0};
    return map;
}

void SaveAreaMap(RomImage& image, const AreaMap& map) {
    AreaMapWords words;
    // Cleared first, because the loop sets bits and never clears one.
    StationRevealBits bits{};
    for (int i = 0; i < kCellCount; ++i) {
        words[i] = map.Cells[i].Word;
        if (map.Cells[i].Revealed) bits[i / 8] |= RevealBit(i);
    }
    image.Write(AreaMapOffset(map.Area), words);
    image.Write(StationRevealOffset(map.Area), bits);
}

ByteSpan MapTileGraphics(const RomImage& image) {
    return image.Span(kMapTileGraphics, kMapTileCount * kMapTileBytes);
}

QPoint LoadShipMapPosition(const RomImage& image) {
    const auto [x, y] = image.Read<ShipMapPosition>(kShipMapPosition);
    return {x, y};
}

void SaveShipMapPosition(RomImage& image, QPoint position) {
    image.Write(kShipMapPosition, ShipMapPosition{std::int16_t(position.x()), std::int16_t(position.y())});
}

QRect RoomMapCells(const RoomHeaderRecord& header) {
    // A room with `MapY` 3 and a height of 2 covers the rows 4 and 5.
    return {header.MapX, header.MapY + kFirstRoomRow, header.Width, header.Height};
}

void MoveRoomOnMap(RoomHeaderRecord& header, QPoint cell) {
    header.MapX = std::uint8_t(cell.x());
    // Row 1 is stored as 0. Row 0 would wrap round to 255.
    header.MapY = std::uint8_t(cell.y() - kFirstRoomRow);
}

std::vector<RoomId> RoomsAtMapPoint(const RomImage& image, const std::vector<RoomId>& rooms, int area,
                                    QPoint cell) {
    std::vector<RoomId> found;
    for (const RoomId room : rooms) {
        // An id too near the end of the image for a whole header is passed over.
        if (!image.Contains(room, kStoredSize<RoomHeaderRecord>)) continue;
        const auto header = image.Read<RoomHeaderRecord>(room);
        if (header.Region == area && RoomMapCells(header).contains(cell)) found.push_back(room);
    }
    return found;
}

}  // namespace telvo
