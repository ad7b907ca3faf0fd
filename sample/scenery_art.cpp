/*
 * Computes block pictures pixel by pixel, as colour numbers with 0 for a spot left empty. The
 * function at the end sorts the block number into a group. Rock, slopes and ledges are turned into
 * a depth below the air, which then decides between moss, rim and textured stone, while plants,
 * pillars and the like have formulas of their own. Pictures larger than a block are computed in
 * coordinates of the whole picture, so that their parts meet.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "block_art.h"
#include "random.h"

namespace telvo::sample {
namespace {

// Moss uses 9 to 12 and glow 13 to 15. The surface blocks use the same numbers differently: sky 5
// to 12, mountains 13 and 14, starlight 15.
constexpr int kMoss = 9;
constexpr int kGlow = 13;
constexpr int kZenith = 5;
constexpr int kFarMountain = 14;
constexpr int kNearMountain = 13;
constexpr int kStarlight = 15;

constexpr int Square(int value) {
    return value * value;
}

/// The light, 0 (a crack) to 3, on a wall of stones that repeats after `period` pixels.
int Stones(int x, int y, int period, int spacing) {
    // Must be even, or the shift of odd rows would not match where the pattern repeats.
    const int cells = period / spacing;
    int nearest = 1 << 20, second = nearest, lean = 0;
    for (int row = y / spacing - 1; row <= y / spacing + 1; ++row) {
        // One more column on the left, because the row shift and the random offset both move a
        // stone's centre to the right.
        for (int column = x / spacing - 2; column <= x / spacing + 1; ++column) {
            // Seeded by the wrapped cell, so a stone cut by the edge is the same on the other
            // side: with 2 cells, column -1 gives the seed of column 1.
            Random random((row + cells) % cells * 16 + (column + cells) % cells + spacing);
            const int dx = x - column * spacing - (row & 1) * spacing / 2 - random.Below(spacing * 2 / 3);
            const int dy = y - row * spacing - random.Below(spacing * 2 / 3);
            const int distance = Square(dx) + Square(dy);
            // Has to come before `nearest` changes, so that the old nearest moves down to second.
            // With 9 and 20 so far, a distance of 4 leaves 4 and 9.
            second = std::min(second, std::max(distance, nearest));
            if (distance < nearest) {
                nearest = distance;
                lean = dx + 2 * dy;
            }
        }
    }
    // Nearly equal distances to two centres mean a crack. Otherwise the side of the centre
    // decides, the upper left being brightest.
    if (second - nearest < spacing * 3 / 2) return 0;
    return lean < -spacing / 3 ? 3 : lean < spacing / 3 ? 2 : 1;
}

// The light, 0 in a joint to 3 on the upper and left edges. Every second course is moved by half a
// slab: with 16 by 8 slabs, the joint at x = 15 is at x = 7 in row 9.
int Slabs(int x, int y, int width, int height) {
    x = (x + y / height % 2 * width / 2) % width;
    y %= height;
    if (x == width - 1 || y == height - 1) return 0;
    if (x == 0 || y == 0) return 3;
    return y == height - 2 || x == width - 2 ? 1 : 2;
}

int Texture(Material material, int x, int y) {
    switch (material) {
        case Material::Cobbles:
            return Stones(x, y, 16, 8);
        case Material::Boulders:
            return Stones((x + y / 8 * 3) % 16, y, 16, 8) * 2 / 3 + (y % 8 < 3);
        case Material::Bricks:
            return Slabs(x, y, 16, 8);
        default:
            return x % 8 == 3 && y % 8 == 3 ? 0 : Slabs(x, y, 16, 16);
    }
}

/// How far a pixel lies from the air above it, and from the air in any direction.
struct Depth {
    // 99 means no air nearby. It is beyond the reach of moss and of the light in `Rock`.
    int Top = 99;
    int Any = 99;
};

/// Rock is mossy on top, lit near the air, and fades to the dark of the inner blocks.
int Rock(Material material, int x, int y, Depth depth) {
    const bool natural = material != Material::Plates;
    const int any = std::min(depth.Any, depth.Top);
    // A negative depth is air. The slopes and rounded corners get their outline from this.
    if (any < 0) return 0;
    const int moss = natural ? 3 + Speckle(x, 1, 3) : 3;
    if (depth.Top < moss) return kMoss + std::max(3 - depth.Top, 0);
    if (depth.Top == moss || any == 0) return 2;
    const int light = Texture(material, x, y);
    // The light fades with depth, and the checkerboard term dithers the steps: at depth 8 the lift
    // is 3 on even pixels and 2 on odd ones. Stone thus stays within 2 to 8, below the moss
    // colours.
    const int lift = std::clamp((17 - any - (x + y) % 2) / 3, 0, 4);
    return light == 0 ? 1 + lift / 3 : 1 + light + lift;
}

Depth EdgeDepth(Material material, int sides, int x, int y) {
    const bool natural = material == Material::Cobbles || material == Material::Boulders;
    const auto rough = [natural](int along) { return natural ? Speckle(along / 3, 5, 2) : 0; };
    const int above = sides & kOpenAbove ? y : 99;
    const int below = sides & kOpenBelow ? 15 - y - rough(x) : 99;
    const int beside = std::min(sides & kOpenLeft ? x : 99, sides & kOpenRight ? 15 - x : 99) - rough(y);
    // Rounds a corner where two open sides meet. Open above and on the left, the pixel at x = 0, y
    // = 2 gets 0 + 2 - 3 = -1 and becomes air. With one open side the sum stays large.
    const int corner = beside + std::min(above, below) - 3;
    return {above, std::min({below, beside, corner})};
}

int Blade(int x, int y, int tallest) {
    const int height = x % 2 == 0 ? Speckle(x, tallest, tallest) + 1 : Speckle(x, 3, 3);
    return 16 - y > height ? 0 : kMoss + std::min(1 + (15 - y) / 2, 3);
}

int Mushroom(int x, int y, int middle, int top, int radius) {
    // The cap is the upper half of a disc whose centre lies in the row just below it, where the
    // stem begins.
    if (y >= top && y < top + radius && Square(x - middle) + Square(y - top - radius) <= Square(radius) + 1) {
        return y == top + radius - 1 ? kGlow : kGlow + 1 + (Speckle(x, y, 4) == 0);
    }
    return y >= top + radius && (x == middle || x == middle - 1) ? 7 + (x < middle) : 0;
}

int Crystal(int x, int y, int middle, int top) {
    const int across = x - middle;
    // One pixel wide at the tip, then three, then five. Above the tip the limit is negative, so
    // nothing is drawn.
    if (std::abs(across) > std::min(y - top, 2)) return 0;
    return kGlow + (across < 0 ? 2 : across == 0 ? 1 : 0);
}

int Cone(int x, int y, int middle, int length) {
    const int across = x - middle;
    // Narrows by a pixel on both sides every four rows: a length of 16 gives 7 pixels in row 0 and
    // 1 from row 12 on.
    return std::abs(across) * 4 >= length - y ? 0 : std::clamp(5 - across, 3, 7);
}

int Vine(int x, int y) {
    // The stem's column for every two rows. It starts and ends at 7, so stacked vines join.
    const int across = x - std::array{7, 8, 8, 7, 7, 6, 6, 7}[y / 2];
    if (across == 0) return kMoss + 1;
    const int leaf = y < 8 ? across : -across;
    return leaf > 0 && leaf < 4 && y % 8 - leaf / 2 >= 2 && y % 8 - leaf / 2 < 4 ? kMoss + 3 - y % 2 : 0;
}

int Pillar(int x) {
    return x < 3 || x > 12 ? 0 : std::array{3, 6, 7, 5, 6, 4, 5, 3, 4, 2}[x - 3];
}

int Crown(int x, int y) {
    if (Square(x - 16) + 2 * Square(y - 11) < 190 + Speckle(x / 2, y / 2, 60)) {
        return kMoss + std::clamp(Stones(x, y, 32, 4) / 2 + (44 - x / 2 - 2 * y) / 12, 0, 3);
    }
    // The trunk bends one pixel to the left from row 24 and widens from row 29.
    const int across = x - 15 - (y < 24);
    return y > 16 && std::abs(across) < 2 + y / 29 ? std::clamp(4 - across, 2, 6) : 0;
}

int Backdrop(Material material, int x, int y) {
    switch (material) {
        case Material::Bricks:
            return 1 + Slabs(x, y, 32, 16);
        case Material::Plates:
            return x % 32 > 9 && x % 32 < 22 && y > 7 && y < 24 ? 1 + y % 4 : 1 + Slabs(x, y % 32, 32, 32);
        default:
            return 1 + Stones(x, y, kBackdropBlocks * 16, 16);
    }
}

/// Each band is dithered into the next.
int Sky(int band, int x, int y) {
    // Row 0 is plain and rows 14 and 15 are wholly the next band, so the block of that band joins
    // below without a seam.
    constexpr int kThresholds[2][2] = {{3, 11}, {15, 7}};
    return kZenith + std::min(band + (y > kThresholds[y % 2][x % 2] - 2), 7);
}

int Mountains(int x, int y) {
    // The distance is taken around a circle of 128 pixels, so a peak at 118 also slopes into x =
    // 2, 12 pixels away.
    const auto peak = [x](int at, int top) { return top + std::abs((x - at + 192) % 128 - 64) * 3 / 4; };
    const int jag = Speckle(x / 2, 9, 2);
    if (y >= std::min({peak(8, 17), peak(52, 20), peak(70, 15), peak(104, 21)}) + jag) return kNearMountain;
    if (y >= std::min({peak(30, 1), peak(58, 11), peak(92, 5), peak(118, 12)}) + jag) return kFarMountain;
    return kZenith + 7;
}

int SurfacePixel(int block, int x, int y) {
    // The groups are told apart by where they start, so the tests must run from the highest start
    // down.
    if (block == kFoothills) return kNearMountain;
    if (block >= kMountains) {
        const int part = block - kMountains;
        return Mountains(part % kMountainBlocks * 16 + x, part / kMountainBlocks * 16 + y);
    }
    if (block >= kMoon) {
        const int part = block - kMoon, across = part % 2 * 16 + x, down = part / 2 * 16 + y;
        // A crescent: inside the disc around (16, 16) but outside the one around (10, 12).
        const bool lit =
            Square(across - 16) + Square(down - 16) < 150 && Square(across - 10) + Square(down - 12) > 130;
        return lit ? kStarlight : Sky(1 + part / 2, x, y);
    }
    if (block >= kStars) {
        const int band = block - kStars;
        const int distance = std::abs(x - 3 - band * 3) + std::abs(y - 4 - band % 2 * 7);
        return distance == 0 ? kStarlight : distance == 1 && band % 2 == 0 ? kZenith + 5 : Sky(band, x, y);
    }
    return Sky(block - kSky, x, y);
}

}  // namespace

int SceneryPixel(Material material, int block, int x, int y) {
    // In this range the block number itself is the set of open sides.
    if (block < kSteepSlope) return Rock(material, x, y, EdgeDepth(material, block, x, y));
    if (block >= kSky) return SurfacePixel(block, x, y);
    if (block >= kBackdrop) {
        const int part = block - kBackdrop;
        return Backdrop(material, part % kBackdropBlocks * 16 + x, part / kBackdropBlocks * 16 + y);
    }
    if (block >= kCrown) return Crown((block - kCrown) % 2 * 16 + x, (block - kCrown) / 2 * 16 + y);

    const auto rock = [&](Depth depth) { return Rock(material, x, y, depth); };
    const int from_middle = Square(x - 8) + Square(y - 8);
    switch (block) {
        case kSteepSlope:
            // Each slope formula is continued in the neighbouring block: 16 rows down adds 16, so
            // -15 becomes 1 underneath, and 16 columns right adds 8 to `x / 2`, so -15 becomes -7.
            return rock({.Top = x + y - 15});
        case kUnderSteepSlope:
            return rock({.Top = x + y + 1});
        case kLowSlope:
            return rock({.Top = x / 2 + y - 15});
        case kUnderLowSlope:
            return rock({.Top = x / 2 + y + 1});
        case kHighSlope:
            return rock({.Top = x / 2 + y - 7});
        case kUnderHighSlope:
            return rock({.Top = x / 2 + y + 9});
        case kCeilingSlope:
            // Ceilings and inner corners set `Any`, not `Top`, so no moss grows on them.
            return rock({.Any = x - y});
        case kOverCeilingSlope:
        case kCeilingCorner:
            return rock({.Any = x - y + 16});
        case kFloorCorner:
            return rock({.Any = x + y + 1});
        case kLedge:
            return rock({y, 11 - y - Speckle(x / 3, 2, 2)});
        case kLedgeEnd:
            return rock({y, std::min(11 - y, x - y + 3)});
        case kOre: {
            const int gem =
                std::min(std::abs(x - 5) + std::abs(y - 6), std::abs(x - 11) + std::abs(y - 11) + 1);
            return gem < 3 ? kGlow + 2 - gem : rock({});
        }
        case kFossil:
            // The upper half is one ring out of step with the lower, which joins the rings into a
            // spiral.
            return from_middle < 42 ? ((from_middle + (y < 8) * 7) / 7 % 2 == 0 ? 5 : 2) : rock({});
        case kGrass:
            return Blade(x, y, 7);
        case kFlowers: {
            const int petal = std::min(std::abs(x - 4) + std::abs(y - 6), std::abs(x - 12) + std::abs(y - 8));
            return petal < 2 ? kGlow + 2 - petal : x % 8 == 4 && y > 7 ? kMoss + 1 : Blade(x, y, 5);
        }
        case kMushrooms:
            // Empty is 0, so the maximum overlays the shapes.
            return std::max(Mushroom(x, y, 5, 4, 5), Mushroom(x, y, 12, 10, 3));
        case kCrystals:
            return std::max({Crystal(x, y, 8, 1), Crystal(x, y, 3, 8), Crystal(x, y, 13, 6)});
        case kStalactite:
            return Cone(x, y, 8, 16);
        case kDrips:
            return std::max(Cone(x, y, 4, 10), Cone(x, y, 11, 6));
        case kVine:
            return Vine(x, y);
        case kVineEnd:
            return Square(x - 7) + Square(y - 11) < 6 ? kGlow + 1 + (y < 11) : y < 10 ? Vine(x, y) : 0;
        case kPillarEnd:
            // The capital narrows from 16 pixels to columns 3 to 12, the width of the shaft below.
            return y < 5 ? (x > y - 2 && x < 17 - y ? 7 - y : 0) : Pillar(x);
        case kPillar:
            return Pillar(x);
        case kBoulder:
            return Square(x - 8) + Square(y - 14) < 46 ? std::clamp(11 - (x + 2 * y) / 5, 2, 8) : 0;
        case kLamp:
            return from_middle < 14                        ? kGlow + 2 - from_middle / 5
                   : from_middle < 22 || (x == 8 && y < 8) ? 4
                                                           : 0;
        case kFern: {
            const int across = std::abs(x - 8), up = 15 - y;
            const bool frond = across == 0 || std::abs(up - across * 2) < 2 || up == across * 2 / 3;
            return frond && across + up < 15 ? kMoss + std::min(1 + (across + up) / 5, 3) : 0;
        }
        default:
            return 2 + 2 * Slabs(x, y, 8, 8);
    }
}

}  // namespace telvo::sample
