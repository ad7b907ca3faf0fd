#pragma once

#include <vector>

#include <QPoint>
#include <QRect>

#include "room/populations.h"

// Where dragged enemies and PLMs land. Pictures and corners are in the room view's pixels.

namespace telvo {

/// Enemies snap to multiples of this, and off-screen pictures are gathered on them.
inline constexpr int kSnapGrid = 8;

/// The nearest multiples of `step` towards zero.
QPoint SnapTowardsZero(QPoint point, int step);

/// Where a picture's corner goes when the mouse has moved by `drag`. With `snap` it is the picture's
/// centre that gives the corner on the grid.
QPoint EnemyDropCorner(QRect picture, QPoint drag, bool snap);
QPoint PLMDropCorner(QRect picture, QPoint drag, int tile_size);

/// Puts an enemy at its picture's centre. The parts of the gunship follow each other unless `split_ship`.
void PlaceEnemy(std::vector<EnemyInstance>& enemies, int index, QRect picture, int tile_size,
                bool split_ship);
/// Moves a PLM by columns and rows, as far as its bytes can name them.
void MovePLM(PLMEntry& plm, QPoint blocks);

}  // namespace telvo
