/*
 * Converts mouse drags into picture corners, and those into the coordinates stored in enemy and
 * PLM entries.
 */
#include "editing/placement_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/rounding.h"
#include "room/level_data.h"

namespace telvo {
namespace {

/// The pixel that `EnemyPictureRect` puts on the enemy.
QPoint Centre(QRect picture) {
    return picture.topLeft() + QPoint(picture.width() / 2, picture.height() / 2);
}

}  // namespace

QPoint SnapTowardsZero(QPoint point, int step) {
    // The remainder has the sign of the coordinate, so with a step of 8 both 13 and -13 move
    // inwards, to 8 and -8.
    return point - QPoint(point.x() % step, point.y() % step);
}

QPoint EnemyDropCorner(QRect picture, QPoint drag, bool snap) {
    return snap ? SnapTowardsZero(Centre(picture) + drag, kSnapGrid) : picture.topLeft() + drag;
}

QPoint PLMDropCorner(QRect picture, QPoint drag, int tile_size) {
    // To the nearest block, also where a large picture reaches over the room's left or top.
    const auto nearest = [tile_size](int pixel) {
        // Integer division would round negative values up. With tiles of 16, -20 gives
        // floor(-0.75) = -1 and so -16, where it would give 0.
        return int(std::floor(double(pixel + tile_size / 2) / tile_size)) * tile_size;
    };
    return {nearest(picture.left() + drag.x()), nearest(picture.top() + drag.y())};
}

void PlaceEnemy(std::vector<EnemyInstance>& enemies, int index, QRect picture, int tile_size,
                bool split_ship) {
    const QPointF place = QPointF(Centre(picture) * kBlockPixels) / tile_size;
    const bool moves_ship = enemies[index].IsGunshipPart() && !split_ship;
    for (EnemyInstance& enemy : enemies) {
        // Parts of the ship that move along get the very same place as the dragged one.
        if (&enemy != &enemies[index] && !(moves_ship && enemy.IsGunshipPart())) continue;
        // The cast wraps around instead of clamping, so -3 is stored as 65533.
        enemy.X = std::uint16_t(Round(place.x()));
        enemy.Y = std::uint16_t(Round(place.y()));
    }
}

void MovePLM(PLMEntry& plm, QPoint blocks) {
    // Clamped, as a wrapped byte would throw the PLM to the other side: 250 + 10 gives 255, not 4.
    plm.X = std::uint8_t(std::clamp(plm.X + blocks.x(), 0, 0xFF));
    plm.Y = std::uint8_t(std::clamp(plm.Y + blocks.y(), 0, 0xFF));
}

}  // namespace telvo
