#pragma once

#include <QPoint>
#include <QRect>

#include "document/block_clipboard.h"
#include "graphics/view_options.h"
#include "room/room.h"

// What the tools do to the blocks of a room. Blocks that the level data lacks are left out.

namespace telvo {

enum class Layer { One, Two };

inline Layer EditedLayer(const ViewOptions& options) {
    return options.Layer2Mode() ? Layer::Two : Layer::One;
}

/// False when the view shows only a layer 2 that the room does not have.
inline bool HasEditedLayer(const Room& room, const ViewOptions& options) {
    return EditedLayer(options) == Layer::One || room.Level.HasLayer2();
}

/// All the room's columns and rows.
inline QRect RoomCells(const Room& room) {
    return {0, 0, room.RoomWidthBlocks(), room.RoomHeightBlocks()};
}

/// The rectangle that has two cells as opposite corners, whichever way they lie.
QRect Span(QPoint one, QPoint other);

BTSValue FlipSlopeBTS(BTSValue value, Qt::Orientation orientation);
/// A slope of layer 1 has its shape mirrored too.
void FlipBlock(LevelData& level, Layer layer, int block, Qt::Orientation orientation);

/// Writes the enabled cells with the first at `corner`, and drops those outside a room of that size.
void StampClipboard(LevelData& level, QSize room, Layer layer, const BlockClipboard& clipboard,
                    QPoint corner);
/// Gives every block the cell, whether or not it is enabled.
void FillArea(LevelData& level, QSize room, Layer layer, const ClipCell& cell);

void SetBlockType(LevelData& level, int block, BlockType type);
void SetBlockBTS(LevelData& level, int block, BTSValue value);
void PlaceSlope(LevelData& level, int block, BTSValue slope);

inline constexpr int kSpecialBlockKinds = 9;
/// `kind` counts the icons of bts_special.gif. Only the first four kinds can come back once broken.
void PlaceSpecialBlock(LevelData& level, int block, int kind, bool respawning);

}  // namespace telvo
