#pragma once

#include <cstdint>

// The sample's blocks: what each number shows, and the pixels that show it.

namespace telvo::sample {

/// The blocks of the CRE.
enum CREBlock : int {
    kTubeEnd,  ///< The upper half of a door in a left wall is these two; the lower half mirrors them.
    kTubeMiddle,
    kCapEnd,
    kCapMiddle,
    kHatchTubeEnd,  ///< The same four for a door in a ceiling.
    kHatchTubeMiddle,
    kHatchCapEnd,
    kHatchCapMiddle,
    kMetal,
    kShotBlock,
    kBombBlock,
    kCrumbleBlock,
    kGrappleBlock,
    kSuperMissileBlock,
    kPowerBombBlock,
    kSpeedBlock,
    kSpikes,
    kTreadmill,
    kGirder,
    kUprightGirder,
    kPipe,
    kUprightPipe,
    kPipeBend,
    kGrating,
    kHazardStripes,
    kVent,
    kBeacon,
    kCrate,
    kMetalSlope,
    kMetalHalf,
    kLadder,
    kScreen,
    kCREBlockCount,
    kBlank = 0xFF,
};

/// The sides on which a block of rock meets air. Their sum is that block's number.
enum OpenSide : int { kOpenAbove = 1, kOpenBelow = 2, kOpenLeft = 4, kOpenRight = 8 };

/// The blocks of every set's scenery, counted from its first. Slopes have their air on the left.
enum SceneryBlock : int {
    kRock = 0,
    kSteepSlope = 16,
    kUnderSteepSlope,
    kLowSlope,
    kHighSlope,
    kCeilingSlope,
    kOverCeilingSlope,
    kLedge,
    kLedgeEnd,
    kUnderLowSlope,
    kUnderHighSlope,
    kFloorCorner,
    kCeilingCorner,
    kOre,
    kFossil,
    kGrass,
    kFlowers,
    kMushrooms,
    kCrystals,
    kStalactite,
    kDrips,
    kVine,
    kVineEnd,
    kPillarEnd,
    kPillar,
    kBoulder,
    kLamp,
    kFern,
    kMasonry,
    kCrown,  ///< A tree's, two blocks square.
    kBackdrop = 48,
    kCaveBlockCount = 64,
    // Only the first set has the rest.
    kSky = 64,  ///< Eight bands from the zenith down.
    kStars = 72,
    kMoon = 76,
    kMountains = 80,
    kFoothills = 96,
    kSurfaceBlockCount,
};

/// The backdrop repeats after this many blocks in both directions.
inline constexpr int kBackdropBlocks = 4;
/// The mountains are two blocks high and this many wide.
inline constexpr int kMountainBlocks = 8;

// The rows of a set's palette.
inline constexpr int kCRERow = 0;       ///< 1-6 steel, 7-9 blue, 10-12 amber, 13 red, 14 green, 15 white.
inline constexpr int kMapRow = 3;       ///< 1-3 are the colours of the area maps.
inline constexpr int kRockRow = 4;      ///< 1-8 rock, 9-12 moss, 13-15 glow; each from dark to light.
inline constexpr int kBackdropRow = 5;  ///< 1-4 far rock, 5-12 sky, 13-14 mountains, 15 stars.

/// What a set's walls are made of.
enum class Material : std::uint8_t { Cobbles, Boulders, Bricks, Plates };

/// The colour, 0 to 15, of one pixel of a block.
int CREPixel(int block, int x, int y);
int SceneryPixel(Material material, int block, int x, int y);

}  // namespace telvo::sample
