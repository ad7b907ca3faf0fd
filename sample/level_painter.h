#pragma once

#include <vector>

#include <QPoint>

#include "base/bytes.h"
#include "free_space.h"
#include "room_plan.h"

namespace telvo::sample {

/// A finished block of level data.
struct PaintedLevel {
    Bytes Stream;
    /// The blocks of air above level ground, row by row: where enemies and items can stand.
    std::vector<QPoint> StandingPlaces;
};

/// Paints a room with as much detail as its slot holds, and leaves a few bytes for edits.
PaintedLevel PaintLevel(const RoomPlan& room, Slot slot);

}  // namespace telvo::sample
