/*
 * Carves a room out of solid rock on a grid of cells and answers questions about the shape that
 * results. The constructor does the whole job: it digs galleries from the top down, joins them
 * with shafts, takes off thin spurs and cuts the doorways last. Each step paints over what earlier
 * ones left, so their order matters. The random numbers come from one seeded generator, so an
 * added or moved draw changes what is dug after it.
 */
#include "cave.h"

#include <algorithm>
#include <string_view>

#include "room/level_data.h"

namespace telvo::sample {

Cave::Cave(const RoomPlan& room, Detail detail, std::uint32_t seed)
    : width_(room.Width * kScreenBlocks),
      height_(room.Height * kScreenBlocks),
      detail_(detail),
      random_(seed),
      cells_(width_ * height_, Cell::Rock) {
    std::vector<int> floors;
    for (int row = 0; row < room.Height;) {
        const bool outdoors = room.Id == kLandingSite && row == 0;
        // A hall takes two rows of screens. Below Modest a pair of rows becomes one without a
        // draw; from Modest up, one chance in three leaves this row a gallery of its own.
        const bool hall =
            !outdoors && row + 1 < room.Height && (detail < Detail::Modest || !random_.OneIn(3));
        const int top = row * kScreenBlocks;
        row += hall ? 2 : 1;
        outdoors ? DigPlateau() : DigGallery(top, row * kScreenBlocks);
        floors.push_back(row * kScreenBlocks);
    }
    // The last entry is the bottom of the room, with no gallery below it to reach.
    floors.pop_back();
    for (const int floor : floors) DigShaft(floor - 7, floor + 7);
    if (room.Id == kLandingSite) DigHangar();
    // Comes before the doorways, so that smoothing cannot eat into their frames.
    Smooth();
    for (const PlannedDoor& door : room.Doors) DigDoorway(door.From);
}

Cell Cave::At(int x, int y) const {
    return cells_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

// With `dx` and `dy` both -1, the cells to the left and above must be air, and those to the right,
// below and below to the left rock. The last of these makes the step exactly one block high.
bool Cave::IsStep(int x, int y, int dx, int dy) const {
    return IsRock(x, y) && IsAir(x + dx, y) && IsAir(x, y + dy) && IsRock(x - dx, y) && IsRock(x, y - dy) &&
           IsRock(x + dx, y - dy);
}

bool Cave::IsLongStep(int x, int y, int dx) const {
    // Four blocks, or the slopes on the two sides of a hump would claim the same one.
    return IsStep(x, y, dx, -1) && IsAir(x - dx, y - 1) && IsRock(x - 2 * dx, y) && IsRock(x - 3 * dx, y);
}

void Cave::Fill(QRect area, Cell cell) {
    // Callers may pass areas that reach past the room. One that lies wholly outside becomes empty,
    // and the loop does not run.
    area &= QRect(0, 0, width_, height_);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::fill_n(cells_.begin() + y * width_ + area.left(), area.width(), cell);
    }
}

// Alternates flat stretches with climbs to a new goal. From 10 to 13 with a run of 2 it adds 11,
// 11, 12, 12, 13, 13, and the next flat goes on at 13. The list may come out longer than the room
// is wide.
std::vector<int> Cave::Wander(int least, int most) {
    if (detail_ <= Detail::Plain) return std::vector<int>(width_, (least + most) / 2);
    const int longest = detail_ == Detail::Simple ? 24 : detail_ == Detail::Modest ? 12 : 7;
    std::vector<int> heights;
    int height = random_.Between(least, most);
    while (int(heights.size()) < width_) {
        heights.insert(heights.end(), random_.Between(longest / 2, longest), height);
        const int goal = random_.Between(least, most);
        const int run = random_.Between(1, 2);
        while (height != goal) {
            height += goal > height ? 1 : -1;
            heights.insert(heights.end(), run, height);
        }
    }
    return heights;
}

void Cave::DigGallery(int top, int bottom) {
    const bool hall = bottom - top > kScreenBlocks;
    const std::vector<int> ceiling = Wander(top + 2, top + (hall ? 7 : 4));
    const std::vector<int> floor = Wander(bottom - (hall ? 8 : 5), bottom - 2);
    for (int x = 2; x < width_ - 2; ++x) {
        // Rounds the ends of the gallery: column 2 loses two blocks at the top and two at the
        // bottom, column 3 one each, and column 4 none.
        const int rounding = detail_ <= Detail::Plain ? 0 : std::max(4 - std::min(x, width_ - 1 - x), 0);
        Fill(QRect(QPoint(x, ceiling[x] + rounding), QPoint(x, floor[x] - 1 - rounding)), Cell::Air);
    }
    if (detail_ <= Detail::Plain) return;

    const int spacing = detail_ >= Detail::Rich ? 14 : 30;
    for (int x = random_.Between(5, 7); x < width_ - 8; x += random_.Between(spacing - 3, spacing + 6)) {
        if (hall) {
            const int width = std::min(random_.Between(6, 10), width_ - 5 - x);
            AddIsland({x, top + random_.Between(11, 16)}, width);
            Fill({x + 1, floor[x] - 4, 3, 1}, Cell::Ledge);
        } else if (floor[x] - ceiling[x] > 8 && width_ > kScreenBlocks) {
            Fill({x, floor[x] - 5, random_.Between(3, 5), 1}, Cell::Ledge);
        }
    }
}

// Width 8 gives rows of 8, 8, 6 and 4 blocks, width 6 gives 6, 6 and 4. The loop ends before the
// underside narrows to a spur that `Smooth` would take off.
void Cave::AddIsland(QPoint corner, int width) {
    for (int row = 0; row < 4 && width - 2 * row > 1; ++row) {
        const int inset = std::max(row - 1, 0);
        Fill({corner.x() + inset, corner.y() + row, width - 2 * inset, 1}, Cell::Rock);
    }
}

void Cave::DigShaft(int top, int bottom) {
    constexpr int kShaftWidth = 6;
    // The first screens keep their floor where there is a choice.
    const int first = width_ > 4 * kScreenBlocks ? random_.Between(40, 50) : random_.Between(5, width_ - 11);
    for (int x = first; x + kShaftWidth + 4 < width_; x += random_.Between(36, 60)) {
        Fill(QRect(QPoint(x, top), QPoint(x + kShaftWidth - 1, bottom)), Cell::Air);
        if (detail_ <= Detail::Plain) continue;
        // With `top` at 9 the ledges lie in rows 13, 17 and 21, at x + 3, x + 1 and x + 3, so they
        // alternate like stairs.
        for (int y = top + 4; y < bottom; y += 4) Fill({x + 1 + y / 4 % 2 * 2, y, 2, 1}, Cell::Ledge);
    }
}

void Cave::DigPlateau() {
    // The row of the ground in each of the first columns, in hexadecimal digits.
    constexpr std::string_view kSkyline = "333AAABCDDDDDDDDDDDDDDDCCBBBBBBBBBBCCDDDDDDD";
    const std::vector<int> further = Wander(10, 13);
    for (int x = 0; x < width_; ++x) {
        const int ground = x < int(kSkyline.size()) ? QString(kSkyline[x]).toInt(nullptr, 16) : further[x];
        // The row of the ground is also the number of air cells above it: D clears rows 0 to 12.
        // The last three columns get only 3, which leaves a wall on the right.
        Fill({x, 0, 1, x < width_ - 3 ? ground : 3}, Cell::Air);
    }
    AddIsland({25, 4}, 6);
    for (int x = 52; x < width_ - 12; x += 23) {
        const int width = random_.Between(5, 8);
        AddIsland({x, random_.Between(3, 5)}, width);
    }
}

/// Room for the gunship above its pad.
void Cave::DigHangar() {
    // The pad is at column 72, row 74, so this clears columns 64 to 79 and rows 66 to 73 and
    // leaves the ground in row 74.
    Fill({kLandingPad.x() - 8, kLandingPad.y() - 8, 16, 8}, Cell::Air);
}

/// Takes off the spurs of rock that are one block wide.
void Cave::Smooth() {
    for (int y = 1; y < height_ - 1; ++y) {
        for (int x = 1; x < width_ - 1; ++x) {
            if (IsRock(x, y) && IsOpen(x - 1, y) && IsOpen(x + 1, y)) Fill({x, y, 1, 1}, Cell::Air);
        }
    }
}

void Cave::DigDoorway(Doorway doorway) {
    const QPoint first = doorway.FirstBlock(), inward = doorway.Inward(), along = doorway.Along();
    const auto span = [&](int depth, int from, int to) {
        return QRect::span(first + along * from, first + along * to + inward * (depth - 1));
    };
    // The opening is blocks 0 to 3. First comes a frame with two blocks of rock at either end,
    // then a deeper sill past block 3, then the passage, then the door cells over its outermost
    // layer. Later fills win, so the order must stay.
    Fill(span(2, -2, 5), Cell::Rock);
    if (!doorway.IsHatch()) Fill(span(detail_ <= Detail::Plain ? 2 : 5, 4, 5), Cell::Rock);
    Fill(span(doorway.IsHatch() ? 8 : 6, 0, 3), Cell::Air);
    Fill(span(1, 0, 3), Cell::Door);
}

}  // namespace telvo::sample
