/*
 * Computes the colour of a single pixel from a block's number and the position in it, without
 * stored pictures. `CREPixel` picks the formula, and the helpers draw the shapes that several
 * blocks share. They return indices into one palette row, with 0 where nothing is drawn. A door
 * half spans two blocks, so `Tube` and `Cap` take a coordinate that runs on into the second.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "block_art.h"
#include "random.h"

namespace telvo::sample {
namespace {

// Blue and amber are the darkest of three shades, so up to 2 may be added to them. Red, green and
// white are single entries.
constexpr int kBlue = 7;
constexpr int kAmber = 10;
constexpr int kRed = 13;
constexpr int kGreen = 14;
constexpr int kWhite = 15;

/// Eight rows of eight pixels, the top row in the highest byte.
using Emblem = std::uint64_t;

/// A bevelled steel block.
int Plate(int x, int y) {
    // The dark edges are tested before the light ones, so the corners at the upper right and lower
    // left come out dark.
    if (x == 15 || y == 15) return 1;
    if (x == 0 || y == 0) return 6;
    if (x == 14 || y == 14) return 3;
    return x == 1 || y == 1 ? 5 : 4;
}

int Marked(int x, int y, Emblem emblem, int color) {
    if (x < 3 || x > 12 || y < 3 || y > 12) return Plate(x, y);
    // Bit 63 is the pixel at (4, 4) and bit 0 the one at (11, 11). The test for `inside` must come
    // first, as the well is a pixel wider on each side and would shift by a negative count or by
    // more than 63.
    const bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
    return inside && (emblem >> (63 - (y - 4) * 8 - (x - 4)) & 1) ? color : 1;
}

/// Here `y` runs over the upper half of the door, 0 to 31.
int Tube(int x, int y) {
    if (y < 5) return std::array{2, 6, 5, 4, 1}[y];
    if (x >= 12) return y % 8 == 3 && x == 13 ? kAmber + 2 : std::array{1, 5, 4, 2}[x - 12];
    // Brightens towards the middle of the door: shade 2 at y = 5, 3 from 10, 4 from 17 and 5 from
    // 24. Each fourth column is a groove one shade darker.
    return std::min(2 + (y - 3) / 7, 5) - (x % 4 == 3);
}

int Cap(int x, int y) {
    if (x < 3) return y < 1 ? 0 : std::array{6, 4, 2}[x];
    // The cap bulges towards the middle of the door: its rim is at x = 2 for y = 0, at 10 for y =
    // 16 and at 12 for y = 31.
    const int rim = 12 - (31 - y) * (31 - y) / 95;
    if (x > rim) return 0;
    if (x == rim || y % 16 == 15) return kBlue;
    if (x == rim - 2) return y > 9 && y < 22 ? kWhite : kBlue + 2;
    return x > rim - 5 ? kBlue + 1 : kBlue + (x + y) % 2;
}

int Pipe(int across) {
    return across < 4 || across > 11 ? 0 : std::array{2, 5, 6, 5, 4, 3, 2, 1}[across - 4];
}

int Girder(int along, int across) {
    if (across < 3 || across > 12) return std::array{6, 4, 2}[across % 13];
    // The brace is a V that touches one flange at `along` 8 and reaches `across` 11 at 0 and 10 at
    // 15, so it joins up from block to block. The pixel after it is its shadow.
    const int brace = std::abs(along - 8) + 3 - across;
    return brace == 0 ? 5 : brace == -1 ? 3 : 0;
}

}  // namespace

int CREPixel(int block, int x, int y) {
    const bool rim = x < 2 || x > 13 || y < 2 || y > 13;
    switch (block) {
        case kTubeEnd:
            return Tube(x, y);
        case kTubeMiddle:
            return Tube(x, y + 16);
        case kCapEnd:
            return Cap(x, y);
        case kCapMiddle:
            return Cap(x, y + 16);
        case kHatchTubeEnd:
            // Swapping x and y turns the door in a wall into one in a ceiling, so the two kinds
            // share their formulas.
            return Tube(y, x);
        case kHatchTubeMiddle:
            return Tube(y, x + 16);
        case kHatchCapEnd:
            return Cap(y, x);
        case kHatchCapMiddle:
            return Cap(y, x + 16);
        case kMetal:
            return x % 9 == 3 && y % 9 == 3 ? 2 : Plate(x, y);
        case kShotBlock:
            return Marked(x, y, 0x3C4299BDBD99423C, kBlue + 2);
        case kBombBlock:
            return Marked(x, y, 0x06083C7E7E7E7E3C, kAmber + 2);
        case kCrumbleBlock:
            return (x + y / 2 + y % 2) % 7 == 0 || (y + x / 5) % 8 == 5 ? 2 : Plate(x, y);
        case kGrappleBlock:
            return Marked(x, y, 0x181818E7E7181818, kWhite);
        case kSuperMissileBlock:
            return Marked(x, y, 0x183C3C3C3C7EFF99, kGreen);
        case kPowerBombBlock:
            return Marked(x, y, 0x995A3CFFFF3C5A99, kRed);
        case kSpeedBlock:
            return Marked(x, y, 0x88CC66333366CC88, kAmber + 1);
        case kSpikes:
            if (y > 12) return 17 - y;
            // Two teeth, eight pixels apart. The middle columns of a tooth start at y = 1 and the
            // next ones out at y = 5; the left half is lit and the right half shaded.
            return std::abs(x % 8 * 2 - 7) * 2 > y + 1 ? 0 : y < 5 ? kRed : x % 8 < 4 ? 6 : 3;
        case kTreadmill:
            return y < 5 ? ((x + std::abs(y - 2)) % 8 < 3 ? kAmber + 2 : 1) : Plate(x, y);
        case kGirder:
            return Girder(x, y);
        case kUprightGirder:
            return Girder(y, x);
        case kPipe:
            return Pipe(y);
        case kUprightPipe:
            return Pipe(x);
        case kPipeBend:
            // The smaller coordinate makes the pipe leave through the right and the lower edge,
            // where it meets `kPipe` and `kUprightPipe`.
            return Pipe(std::min(x, y));
        case kGrating:
            return rim ? Plate(x, y) : x % 3 == 0 || y % 3 == 0 ? 3 : 0;
        case kHazardStripes:
            return rim ? Plate(x, y) : (x + y) % 8 < 4 ? kAmber + 2 : 1;
        case kVent:
            return rim ? Plate(x, y) : 1 + y % 3 * 2;
        case kBeacon:
            return Marked(x, y, 0x3C7EFFFFFFFF7E3C, x + y < 13 ? kWhite : kGreen);
        case kCrate:
            return x == 15 || y == 15 ? 1 : kAmber + (rim || x == y || x + y == 15) + (x == 0 || y == 0);
        case kMetalSlope:
            return x + y < 15 ? 0 : x + y < 17 ? 6 : Plate(x, y);
        case kMetalHalf:
            // Rows 8 to 11 borrow rows 0 to 3 of the plate, so that the half block has a bevelled
            // top edge too.
            return y < 8 ? 0 : Plate(x, y < 12 ? y - 8 : y);
        case kLadder:
            return x < 2 || x > 13 ? 0 : x < 4 || x > 11 ? 5 - x % 2 * 2 : y % 4 == 1 ? 4 : 0;
        case kScreen:
            return rim ? Plate(x, y) : y % 2 == 1 && Speckle(x / 2, y, 3) > 0 ? kGreen : 1;
        default:
            return 0;
    }
}

}  // namespace telvo::sample
