/*
 * Writes the area maps of the sample image: for each area a tilemap and a table of revealed cells,
 * then the ship's position and the patterns of the map tiles. The number of a room tile is a sum
 * of `Feature` bits, which `AddMap` puts together for each screen and `TilePixel` takes apart
 * again to draw it, so the two must agree. The first entry of `RoomTable` has to be the landing
 * site.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "block_art.h"
#include "free_space.h"
#include "game/area_map.h"
#include "game_facts.h"
#include "pictures.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr PcOffset kRevealTable = 0x11727;   // $82:9727
constexpr PcOffset kShipPosition = 0x14853;  // $82:C853
// 8 x 8 pixels of 2 bits each, which is why `Color` has no more than four values.
constexpr int kMapTileBytes = 16;

/// After the empty tile comes one for each sum of these.
enum Feature : int { kLeftWall = 1, kRightWall = 2, kCeiling = 4, kFloor = 8, kMark = 16, kRoomTiles = 32 };
// A top left corner is 1 + 4 = 5 tiles after this one. The sums run from 0 to 31, and `kRoomTiles`
// is their count, not a feature.
constexpr int kFirstRoomTile = kEmptyMapTile + 1;

enum Color : int { kNothing, kGridLine, kInside, kWall };

int TilePixel(int tile, int x, int y) {
    // Dots on every other pixel of the top and left edges; the neighbouring tiles supply the other
    // two sides of the grid.
    if (tile == kEmptyMapTile) return (x == 0 || y == 0) && (x + y) % 2 == 0 ? kGridLine : kNothing;
    const int here = (x == 0) * kLeftWall | (x == 7) * kRightWall | (y == 0) * kCeiling | (y == 7) * kFloor |
                     (x >= 3 && x <= 4 && y >= 3 && y <= 4) * kMark;
    // `here` holds the features that cover this pixel, and one that the tile shares is enough for
    // a wall. Pixel (0, 0) gives 1 + 4 = 5, so a tile with only a ceiling, 4, has a wall there.
    return (tile - kFirstRoomTile) & here ? kWall : kInside;
}

TilemapWord Word(int tile) {
    TilemapWord word;
    word.SetTile(tile);
    word.SetPalette(kMapRow);
    return word;
}

/// The map stations know nothing of these.
bool IsSecret(const RoomFacts& room) {
    return room.Screens() <= 2 && room.Id % 3 == 0;
}

/// Small rooms lie over large ones, and those of one screen get a mark.
void AddMap(RomImage& image, int area, std::vector<RoomFacts> rooms) {
    std::erase_if(rooms, [&](const RoomFacts& room) { return room.Area != area; });
    // Later rooms overwrite earlier ones, so the largest go first. A stable sort keeps rooms of
    // equal size in the order of the table.
    std::ranges::stable_sort(rooms, std::greater(), &RoomFacts::Screens);

    std::vector<TilemapWord> words(kMapColumns * kMapRows, Word(kEmptyMapTile));
    std::vector<Bits> revealed(words.size() / 8);
    for (const RoomFacts& room : rooms) {
        for (int screen = 0; screen < room.Screens(); ++screen) {
            const int x = screen % room.Width, y = screen / room.Width;
            const int features = (x == 0) * kLeftWall | (x == room.Width - 1) * kRightWall |
                                 (y == 0) * kCeiling | (y == room.Height - 1) * kFloor |
                                 (room.Screens() == 1) * kMark;
            const int cell = MapCellIndex({room.MapX + x, room.MapY + 1 + y});
            words[cell] = Word(kFirstRoomTile + features);
            // Cell 19 is bit 3 of group 2. Where rooms overlap, the last one decides this too, so
            // a secret room hides a cell that a larger one had revealed.
            revealed[cell / 8][cell % 8] = !IsSecret(room);
        }
    }

    Bytes bits(revealed.size());
    std::ranges::transform(revealed, bits.begin(), FromBin);
    Place(image, AreaMapOffset(area), words);
    PlaceBytes(image, kRevealTable + area * int(bits.size()), bits);
}

}  // namespace

void AddAreaMaps(RomImage& image) {
    const std::vector<RoomFacts> rooms = RoomTable();
    for (int area = 0; area < int(kAreaNames.size()); ++area) AddMap(image, area, rooms);

    const RoomFacts& landing_site = rooms.front();
    // The same extra row as for the rooms in `AddMap`; the two must change together.
    const QPoint ship = QPoint(landing_site.MapX, landing_site.MapY + 1) * kMapCellPixels;
    Place(image, kShipPosition, std::uint16_t(ship.x()), std::uint16_t(ship.y()));

    // They take the place of some patterns that layer 3 does not use.
    const Picture tiles = [](int x, int y) { return TilePixel(kEmptyMapTile + y / 8, x, y % 8); };
    // The picture is one tile wide and 33 high, the empty tile and 32 room tiles. Its row 13 is
    // row 5 of the first room tile.
    image.WriteBytes(kCommonTiles + kEmptyMapTile * kMapTileBytes, CutIntoTiles(tiles, 1, 1 + kRoomTiles, 2));
}

}  // namespace telvo::sample
