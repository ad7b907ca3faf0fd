#pragma once

#include <cstdint>

#include <QString>

#include "base/bytes.h"
#include "room/level_data.h"

namespace telvo {

/// What a tile gets when it is picked in the tile selector.
struct TileDefault {
    std::uint8_t Type = 0;  ///< Above 15 only in a damaged file.
    BTSValue BTS = 0;

    BlockType UsableType() const { return BlockType(Type & 0x0F); }
};

/// The defaults of one graphic set: the types of its 1024 tiles, then their BTS values. What the file
/// lacks counts as zero.
class TileDefaultsFile {
public:
    explicit TileDefaultsFile(QString path);

    TileDefault Of(int tile) const;
    /// Throws `FileError`.
    void Store(int tile, TileDefault values);

private:
    QString path_;
    Bytes bytes_;
};

}  // namespace telvo
