#pragma once

#include <cstdint>
#include <vector>

#include <QPoint>
#include <QRect>

#include "random.h"
#include "room_plan.h"

namespace telvo::sample {

/// How much a room shows. Each step down makes its level data compress better.
enum class Detail : std::uint8_t { Bare, Plain, Simple, Modest, Rich, Lavish };

enum class Cell : std::uint8_t { Air, Rock, Ledge, Door };

/// The shape of a room, before it has graphics: galleries, the shafts between them and the ways to the doors.
class Cave {
public:
    Cave(const RoomPlan& room, Detail detail, std::uint32_t seed);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Beyond the room, its edge goes on.
    Cell At(int x, int y) const;
    bool IsAir(int x, int y) const { return At(x, y) == Cell::Air; }
    bool IsRock(int x, int y) const { return At(x, y) == Cell::Rock; }
    /// Whether rock shows a face towards this cell.
    bool IsOpen(int x, int y) const { return IsAir(x, y) || At(x, y) == Cell::Ledge; }

    /// Whether rock is the corner of a step of one block. Its air lies towards `dx` and `dy`.
    bool IsStep(int x, int y, int dx, int dy) const;
    /// Whether a step in the floor has room for a slope of two blocks.
    bool IsLongStep(int x, int y, int dx) const;

private:
    void Fill(QRect area, Cell cell);
    /// A height between two limits for each column, which changes by one at a time.
    std::vector<int> Wander(int least, int most);
    void DigGallery(int top, int bottom);
    void DigShaft(int top, int bottom);
    void DigPlateau();
    void DigHangar();
    void DigDoorway(Doorway doorway);
    void AddIsland(QPoint corner, int width);
    void Smooth();

    int width_;
    int height_;
    Detail detail_;
    Random random_;
    std::vector<Cell> cells_;
};

/// On the landing site, the row of blocks that the gunship stands on, and the column of its middle. The
/// game has the ship at the bottom of the room, its centre at X 0480 and Y 0478.
inline constexpr QPoint kLandingPad = {0x480 / 16, 0x478 / 16 + 3};

}  // namespace telvo::sample
