#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "free_space.h"
#include "room/room_header.h"

// Where the game keeps its rooms and graphics, from the tables in data/.

namespace telvo::sample {

struct RoomFacts {
    RoomId Id = 0;
    int Area = 0;
    int MapX = 0;
    int MapY = 0;
    int Width = 0;  ///< In screens, like the height.
    int Height = 0;
    int SpecialGraphics = 0;
    int StateCount = 0;
    int GraphicSet = 0;      ///< Counted from 0.
    PcOffset LevelData = 0;  ///< Of the standard state.

    int Screens() const { return Width * Height; }
};

struct GraphicSetFacts {
    Slot TileTable;
    Slot Graphics;
    Slot Palette;
};

struct SpeciesFacts {
    std::uint16_t Id = 0;
    int Width = 0;  ///< Of its hit box in pixels, like the height.
    int Height = 0;
    QString Name;
};

/// The 2bpp tiles that layer 3 and the area maps share.
inline constexpr PcOffset kCommonTiles = 0xD3200;  // $9A:B200

/// The 263 rooms in address order.
std::vector<RoomFacts> RoomTable();

/// The 250 blocks of level data in address order.
std::vector<Slot> LevelDataTable();

std::vector<GraphicSetFacts> GraphicSetTable();

/// The species and the PLM types that have a picture, from the tables in assets/.
std::vector<SpeciesFacts> SpeciesTable();
std::vector<int> PlmTypeTable();

}  // namespace telvo::sample
