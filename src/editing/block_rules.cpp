/*
 * Applies single block changes, clipboard stamps and fills to level data. Tile words exist for
 * both layers, while BTS values go with layer 1 alone, so edits of layer 2 leave them untouched.
 * The stamp and the fill go through one helper that looks up each word and passes over blocks
 * beyond the data, which lets callers work with the room's full size even when its data is
 * shorter.
 */
#include "editing/block_rules.h"

#include <iterator>

#include "graphics/slope_shapes.h"

namespace telvo {
namespace {

struct SpecialBlock {
    BlockType Type;
    BTSValue Respawning;
    BTSValue Permanent;
};

// The row number is the `kind` of `PlaceSpecialBlock`. In the first four rows the two values
// differ: kind 0 gives 0x0A when respawning and 0x0B when not. In the others they are equal, so
// the choice has no effect.
constexpr SpecialBlock kSpecialBlockTable[kSpecialBlockKinds] = {
    {BlockType::Shot, 0x0A, 0x0B},      {BlockType::Shot, 0x08, 0x09},
    {BlockType::Crumble, 0x0E, 0x0F},   {BlockType::Grapple, 0x01, 0x02},
    {BlockType::Treadmill, 0x08, 0x08}, {BlockType::Treadmill, 0x09, 0x09},
    {BlockType::Treadmill, 0x82, 0x82}, {BlockType::Spike, 0x0F, 0x0F},
    {BlockType::Crumble, 0x0B, 0x0B},
};

/// Null where the layer has no such block.
BlockWord* WordAt(LevelData& level, Layer layer, int block) {
    auto& words = layer == Layer::One ? level.Layer1Tiles : level.Layer2Tiles;
    return block >= 0 && block < std::ssize(words) ? &words[block] : nullptr;
}

void Put(LevelData& level, Layer layer, int block, const ClipCell& cell) {
    if (BlockWord* word = WordAt(level, layer, block)) *word = cell.Word;
    if (layer == Layer::One) SetBlockBTS(level, block, cell.BTS);
}

}  // namespace

QRect Span(QPoint one, QPoint other) {
    // The constructor with two corners makes a rectangle of one cell, and the union covers both
    // cells. (5, 2) and (3, 4) give columns 3 to 5 and rows 2 to 4.
    return QRect(one, one) | QRect(other, other);
}

BTSValue FlipSlopeBTS(BTSValue value, Qt::Orientation orientation) {
    // Toggles one bit pattern, so a second flip the same way restores the value.
    return value ^ (orientation == Qt::Horizontal ? kSlopeFlippedAcross : kSlopeFlippedDown);
}

void FlipBlock(LevelData& level, Layer layer, int block, Qt::Orientation orientation) {
    BlockWord* word = WordAt(level, layer, block);
    if (!word) return;
    if (orientation == Qt::Horizontal) {
        word->FlipAcross();
    } else {
        word->FlipDown();
    }
    if (layer == Layer::One && word->Type() == BlockType::Slope) {
        level.BTSBytes[block] = FlipSlopeBTS(level.BTSBytes[block], orientation);
    }
}

void StampClipboard(LevelData& level, QSize room, Layer layer, const BlockClipboard& clipboard,
                    QPoint corner) {
    // The corner may lie outside the room. At column -1 the loop starts at column 0 and takes the
    // clipboard's column 1. Without any overlap the rectangle is empty and neither loop runs.
    const QRect cells = QRect(corner, QSize(kClipStride, kClipStride)) & QRect(QPoint(), room);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const ClipCell& cell = clipboard.At(column - corner.x(), row - corner.y());
            if (!cell.Enabled) continue;
            const int block = row * room.width() + column;
            Put(level, layer, block, cell);
            // The flips work on the block in the level, so the cell has to be written first. They
            // mirror each block in itself and do not move it to another cell.
            if (clipboard.HFlip) FlipBlock(level, layer, block, Qt::Horizontal);
            if (clipboard.VFlip) FlipBlock(level, layer, block, Qt::Vertical);
        }
    }
}

void FillArea(LevelData& level, QSize room, Layer layer, const ClipCell& cell) {
    for (int block = 0; block < room.width() * room.height(); ++block) Put(level, layer, block, cell);
}

void SetBlockType(LevelData& level, int block, BlockType type) {
    if (level.Contains(block)) level.Layer1Tiles[block].SetType(type);
}

void SetBlockBTS(LevelData& level, int block, BTSValue value) {
    if (level.Contains(block)) level.BTSBytes[block] = value;
}

void PlaceSlope(LevelData& level, int block, BTSValue slope) {
    SetBlockType(level, block, BlockType::Slope);
    SetBlockBTS(level, block, slope);
}

void PlaceSpecialBlock(LevelData& level, int block, int kind, bool respawning) {
    // `kind` is not checked and has to be 0 to 8.
    const SpecialBlock& special = kSpecialBlockTable[kind];
    SetBlockType(level, block, special.Type);
    SetBlockBTS(level, block, respawning ? special.Respawning : special.Permanent);
}

}  // namespace telvo
