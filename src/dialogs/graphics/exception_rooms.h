#pragma once

#include <optional>

#include "graphics/mode7.h"
#include "widgets/dialog.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// Shows the tiles of a Mode 7 set, and leaves its map and its tiles as two files. It edits nothing.
class ExceptionRooms1 : public Dialog {
public:
    explicit ExceptionRooms1(Document& document, QWidget* parent = nullptr);

private:
    void WriteFiles(const Mode7Data& data);
    void DrawTiles();

    std::optional<Mode7Data> data_;
    TileGrid* tiles_;
};

}  // namespace telvo
