#pragma once

#include <array>
#include <vector>

#include <QPoint>
#include <QRect>

#include "game/tilemap_word.h"
#include "rom/rom_image.h"
#include "room/room_header.h"

// The maps of the pause screen. A cell stands for one screen of a room, and is named by its column
// and row. The top row belongs to no room.

namespace telvo {

inline constexpr int kMapColumns = 64;
inline constexpr int kMapRows = 32;
inline constexpr int kMapCellPixels = 8;
inline constexpr int kMapTileCount = 256;
inline constexpr int kEmptyMapTile = 0x1F;

/// Only Crateria's map shows the gunship.
inline constexpr int kShipArea = 0;

/// Where the map of an area lies. Brinstar's is stored before Crateria's.
constexpr PcOffset AreaMapOffset(int area) {
    constexpr PcOffset kAreaMapTable = 0x1A8000;  // $B5:8000
    constexpr int kAreaMapSize = 0x1000;
    return kAreaMapTable + (area < 2 ? 1 - area : area) * kAreaMapSize;
}

/// A map is stored as two square pages, the left one first.
constexpr int MapCellIndex(QPoint cell) {
    constexpr int kPageColumns = kMapColumns / 2;
    return (cell.x() / kPageColumns * kMapRows + cell.y()) * kPageColumns + cell.x() % kPageColumns;
}

struct MapCell {
    TilemapWord Word;
    bool Revealed = false;  ///< By the area's map station.

    /// The two upper bits of the word's tile number are kept, but choose nothing.
    constexpr int Tile() const { return Word.Tile() % kMapTileCount; }
};

struct AreaMap {
    int Area = 0;
    std::array<MapCell, kMapColumns * kMapRows> Cells{};

    MapCell& At(QPoint cell) { return Cells[MapCellIndex(cell)]; }
    const MapCell& At(QPoint cell) const { return Cells[MapCellIndex(cell)]; }
};

/// Throws `Error` for an area that the game does not have.
AreaMap LoadAreaMap(const RomImage& image, int area);
void SaveAreaMap(RomImage& image, const AreaMap& map);

/// The 2bpp tiles that the maps are made of.
ByteSpan MapTileGraphics(const RomImage& image);

/// The top left corner of the gunship's icon, in the map's pixels.
QPoint LoadShipMapPosition(const RomImage& image);
void SaveShipMapPosition(RomImage& image, QPoint position);

/// The cells that a room covers.
QRect RoomMapCells(const RoomHeaderRecord& header);

/// Puts a room's top left screen on a cell below the top row.
void MoveRoomOnMap(RoomHeaderRecord& header, QPoint cell);

/// Those of `rooms` whose stored header covers a cell of an area's map.
std::vector<RoomId> RoomsAtMapPoint(const RomImage& image, const std::vector<RoomId>& rooms, int area,
                                    QPoint cell);

}  // namespace telvo
