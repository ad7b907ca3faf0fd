/*
 * Paints the level data of a room from the shape of its cave, then compresses it. PaintLevel
 * starts with the most detail and builds a new Painter for each lower one until the stream fits. A
 * Painter does all its work in its constructor, in a fixed order: ground, doors, landing site,
 * decoration, backdrop. The later steps read the blocks that the earlier ones put down, so that
 * order must stay. Finish then encodes the layers and looks for places to stand.
 */
#include "level_painter.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "block_art.h"
#include "cave.h"
#include "rom/codec.h"
#include "rom/record.h"
#include "room/level_data.h"

namespace telvo::sample {
namespace {

constexpr RoomId kLargestRoom = 0x79D19;
/// These have the level data of one more screen than their headers call for.
constexpr std::array kRoomsWithLongData = {0x793AA, 0x7A7B3, 0x7D5EC};
/// Counted from 0. Their tile tables are too short for all the scenery.
constexpr std::array kSetsWithFewBlocks = {0x1A, 0x1B};

// Flip bits of a block word. The picture's number lies below them and the type in the top four
// bits, so all three can be joined with an or.
constexpr int kAcross = 0x400;
constexpr int kDown = 0x800;

constexpr BTSValue kSteepShape = 0x12;
constexpr BTSValue kLowShape = 0x16;
constexpr BTSValue kHighShape = 0x17;

struct SpecialBlock {
    CREBlock Picture;
    BlockType Type;
    BTSValue BTS;
};

// PaintLandingSite takes the first four by index, so their order matters.
constexpr SpecialBlock kSpecialBlocks[] = {
    {kShotBlock, BlockType::Shot, 0x00},       {kBombBlock, BlockType::Bomb, 0x04},
    {kCrumbleBlock, BlockType::Crumble, 0x00}, {kSuperMissileBlock, BlockType::Shot, 0x0A},
    {kPowerBombBlock, BlockType::Shot, 0x09},  {kSpeedBlock, BlockType::Crumble, 0x0E},
    {kGrappleBlock, BlockType::Grapple, 0x01}, {kTreadmill, BlockType::Treadmill, 0x08},
    {kSpikes, BlockType::Spike, 0x00},
};

/// Turns the shape of a cave into blocks.
class Painter {
public:
    Painter(const RoomPlan& room, Detail detail, std::uint32_t seed)
        : room_(room), detail_(detail), cave_(room, detail, seed), random_(seed + 1) {
        // The extra screen lies below the cave, where ForEachCell never comes, and stays blank.
        const bool long_data = std::ranges::count(kRoomsWithLongData, room.Id) > 0;
        const int count = (room.Screens() + long_data) * kScreenBlocks * kScreenBlocks;
        layer_1_.assign(count, {kBlank});
        bts_.resize(count);

        // The cave and the random numbers have seeds of their own, so a change in the number of
        // random draws leaves the shape of the cave alone.
        ForEachCell(&Painter::PaintGround);
        for (int door = 0; door < int(room.Doors.size()); ++door) PaintDoor(door);
        if (room.Id == kLandingSite) PaintLandingSite();
        if (detail >= Detail::Modest) ForEachCell(&Painter::Decorate);
        if (HasLayer2()) {
            layer_2_.assign(count, {kBlank});
            ForEachCell(&Painter::PaintBackdrop);
        }
    }

    PaintedLevel Finish() const {
        PaintedLevel level = {
            RecompressBytes(Encode(std::uint16_t(layer_1_.size() * 2), layer_1_, bts_, layer_2_))};
        // Stays clear of the edges. Plants count as air, since only the type is asked, while
        // slopes are not Solid and do not count as ground.
        for (int y = 2; y < cave_.Height() - 1; ++y) {
            for (int x = 3; x < cave_.Width() - 3; ++x) {
                const bool clear = TypeAt(x, y) == BlockType::Air && TypeAt(x, y - 1) == BlockType::Air;
                if (clear && TypeAt(x, y + 1) == BlockType::Solid) level.StandingPlaces.emplace_back(x, y);
            }
        }
        return level;
    }

private:
    void ForEachCell(void (Painter::*paint)(int, int)) {
        // Row by row from the top. Decorate depends on this order, both for its random draws and
        // because it sees what it put into earlier cells.
        for (int y = 0; y < cave_.Height(); ++y) {
            for (int x = 0; x < cave_.Width(); ++x) (this->*paint)(x, y);
        }
    }

    bool HasAllScenery() const { return std::ranges::count(kSetsWithFewBlocks, room_.GraphicSet) == 0; }

    bool HasLayer2() const {
        // These two have a second layer even at the barest detail. Of the others, those with an Id
        // divisible by 3 go without.
        if (room_.Id == kLandingSite || room_.Id == kLargestRoom) return true;
        return detail_ >= Detail::Modest && HasAllScenery() && room_.Id % 3 != 0;
    }

    int Index(int x, int y) const { return y * cave_.Width() + x; }
    // The first 0x100 entries belong to the CRE's tile table when the room has one, so the set's
    // own blocks move up behind them.
    int Scenery(int block) const { return block + (room_.HasCRE() ? 0x100 : 0); }
    BlockType TypeAt(int x, int y) const { return layer_1_[Index(x, y)].Type(); }
    bool Shows(int x, int y, int picture) const {
        // Cells outside count as showing nothing, but x is not checked against zero, so callers
        // must not pass a negative one.
        return y >= 0 && y < cave_.Height() && x < cave_.Width() && layer_1_[Index(x, y)].Number() == picture;
    }

    void Put(int x, int y, int picture, BlockType type = BlockType::Air, int bts = 0) {
        layer_1_[Index(x, y)] = {std::uint16_t(picture | int(type) << 12)};
        bts_[Index(x, y)] = BTSValue(bts);
    }

    void Put(int x, int y, const SpecialBlock& block) { Put(x, y, block.Picture, block.Type, block.BTS); }

    bool IsGentleStep(int x, int y, int dx) const {
        return detail_ >= Detail::Modest && HasAllScenery() && cave_.IsLongStep(x, y, dx);
    }

    bool PaintSlope(int x, int y) {
        for (const int dx : {-1, 1}) {
            // The art faces left. For the other side the picture is flipped by kAcross and the
            // shape by 0x40, and the two must agree or the ground would not match what is seen.
            const int flip = dx > 0 ? kAcross : 0;
            const auto slope = [&](int block, int shape) {
                Put(x, y, Scenery(block) | flip, BlockType::Slope, shape | (dx > 0 ? 0x40 : 0));
                return true;
            };
            // A gentle slope is two blocks long: the low one sits on the step itself, and the high
            // one is the block whose neighbour towards dx is that step. Both come before the steep
            // test, so a long step is not cut short.
            if (IsGentleStep(x, y, dx)) return slope(kLowSlope, kLowShape);
            if (IsGentleStep(x + dx, y, dx)) return slope(kHighSlope, kHighShape);
            if (cave_.IsStep(x, y, dx, -1)) return slope(kSteepSlope, kSteepShape);
            if (cave_.IsStep(x, y, dx, 1)) return slope(kCeilingSlope, kSteepShape | 0x80);
        }
        return false;
    }

    /// Rock with no face of its own still carries on the light of a slope or a corner beside it.
    int InnerRock(int x, int y) const {
        if (detail_ < Detail::Simple) return kRock;
        for (const int dx : {-1, 1}) {
            const int flip = dx > 0 ? kAcross : 0;
            // Repeats the tests of PaintSlope one row higher, to find out which slope lies on top
            // of this block. Only rock with no open side gets here.
            if (IsGentleStep(x, y - 1, dx)) return kUnderLowSlope | flip;
            if (IsGentleStep(x + dx, y - 1, dx)) return kUnderHighSlope | flip;
            if (cave_.IsStep(x, y - 1, dx, -1)) return kUnderSteepSlope | flip;
            if (cave_.IsOpen(x + dx, y + 1)) return kOverCeilingSlope | flip;
            if (cave_.IsOpen(x + dx, y - 1) && HasAllScenery()) return kFloorCorner | flip;
        }
        return kRock;
    }

    void PaintGround(int x, int y) {
        if (cave_.At(x, y) == Cell::Ledge) {
            const int piece = cave_.IsAir(x - 1, y)   ? kLedgeEnd
                              : cave_.IsAir(x + 1, y) ? kLedgeEnd | kAcross
                                                      : kLedge;
            Put(x, y, Scenery(piece), BlockType::Solid);
        }
        // A slope replaces the whole block, so the faces below are only for rock that PaintSlope
        // turned down.
        if (!cave_.IsRock(x, y) || (detail_ >= Detail::Simple && PaintSlope(x, y))) return;
        int sides = cave_.IsOpen(x, y - 1) * kOpenAbove;
        if (detail_ > Detail::Bare) {
            // Each open side adds its own bit, and the sum is the number of the picture with those
            // faces. Zero means rock all around.
            sides += cave_.IsOpen(x, y + 1) * kOpenBelow + cave_.IsOpen(x - 1, y) * kOpenLeft +
                     cave_.IsOpen(x + 1, y) * kOpenRight;
        }
        Put(x, y, Scenery(sides != 0 ? sides : InnerRock(x, y)), BlockType::Solid);
    }

    /// The first block of a cap is a shot block, and the other three refer back to it.
    void PaintDoor(int index) {
        const Doorway doorway = room_.Doors[index].From;
        const bool hatch = doorway.IsHatch();
        const int facing = doorway.Wall == Side::Right ? kAcross : doorway.Wall == Side::Bottom ? kDown : 0;
        for (int i = 0; i < 4; ++i) {
            // The second half mirrors the first, so the four blocks are end, end + 1, end + 1
            // mirrored and end mirrored.
            const int mirror = i < 2 ? 0 : hatch ? kAcross : kDown;
            const int tube = ((hatch ? kHatchTubeEnd : kTubeEnd) + (i == 1 || i == 2)) | facing | mirror;
            const QPoint at = doorway.FirstBlock() + doorway.Along() * i, cap = at + doorway.Inward();
            // The BTS of a door block is its place in the room's list of doors. Tube and cap are
            // the CRE's blocks, so a room without them gets plain masonry and no cap.
            Put(at.x(), at.y(), room_.HasCRE() ? tube : Scenery(kMasonry), BlockType::Door, index);
            if (!room_.HasCRE()) continue;
            const BlockType extension = hatch ? BlockType::HorizontalExtension : BlockType::VerticalExtension;
            // Adding kCapEnd to the whole word keeps the flips of the tube. The BTS of an
            // extension is the way back to the shot block: -2 for the third block.
            Put(cap.x(), cap.y(), tube + kCapEnd, i == 0 ? BlockType::Shot : extension,
                i == 0 ? 0x40 + int(doorway.Wall) : -i);
        }
    }

    void PlantTree(int x, int y) {
        // x and y name the lower left of two by two blocks, so the tree needs a free row above and
        // a free column to the right.
        for (int part = 0; part < 4; ++part) Put(x + part % 2, y - 1 + part / 2, Scenery(kCrown + part));
    }

    void PaintLandingSite() {
        for (int dx = -6; dx < 6; ++dx) {
            // Twelve blocks: a beacon at each end, four of stripes in the middle and three of
            // metal on either side.
            const int piece = dx == -6 || dx == 5 ? kBeacon : dx >= -2 && dx < 2 ? kHazardStripes : kMetal;
            Put(kLandingPad.x() + dx, kLandingPad.y(), piece, BlockType::Solid);
        }
        PlantTree(0, 2);
        PlantTree(28, 3);
        for (int i = 0; i < 3; ++i) Put(29 + i, 10, kSpecialBlocks[i]);
        Put(30, 9, kSpecialBlocks[3]);
    }

    /// Whether the next blocks of a row are empty, and have plain floor below them.
    bool IsFreeFloor(int x, int y, int length) const {
        for (int i = 0; i < length; ++i) {
            if (!Shows(x + i, y, kBlank) || !Shows(x + i, y - 1, kBlank)) return false;
            // Only a block with nothing but its top open will do, so slopes, ledges and corners
            // stay bare.
            if (!Shows(x + i, y + 1, Scenery(kOpenAbove))) return false;
        }
        return true;
    }

    void DecorateFloor(int x, int y, int rarity) {
        constexpr std::array kGrowth = {kGrass, kGrass,     kGrass,    kFlowers,
                                        kFern,  kMushrooms, kCrystals, kBoulder};
        constexpr std::array kClutter = {kCrate, kVent, kScreen, kGrating};
        const bool first_view = room_.Id == kLandingSite && y < kScreenBlocks;
        // OneIn comes last, so a number is drawn only where there is room. Moving it would change
        // all later choices in the room.
        if (room_.HasCRE() && !first_view && IsFreeFloor(x, y, 3) && random_.OneIn(4 * rarity)) {
            const SpecialBlock& block = kSpecialBlocks[random_.Below(std::size(kSpecialBlocks))];
            // Spikes stand on the floor, while the others replace it. Either way the next two
            // cells no longer pass as free floor, so runs do not overlap.
            for (int i = 0; i < 3; ++i) Put(x + i, block.Type == BlockType::Spike ? y : y + 1, block);
        } else if (!HasAllScenery()) {
            return;
        } else if (!first_view && random_.OneIn(7 * rarity)) {
            RaisePillar(x, y);
        } else if (IsBuilt()) {
            if (room_.HasCRE() && random_.OneIn(4 * rarity))
                Put(x, y, kClutter[random_.Below(4)], BlockType::Solid);
        } else if (room_.Area <= 1 && IsFreeFloor(x, y, 2) && random_.OneIn(6 * rarity)) {
            PlantTree(x, y);
        } else if (random_.OneIn(rarity)) {
            // Grass is listed three times and so comes up three times in eight. Plants are of type
            // Air and block nobody.
            Put(x, y, Scenery(kGrowth[random_.Below(kGrowth.size())]));
        }
    }

    void RaisePillar(int x, int floor) {
        int top = floor;
        while (floor - top < 12 && Shows(x, top - 1, kBlank)) --top;
        // Gives up unless it meets a plain ceiling, which also covers shafts that are too high. A
        // pillar is at most 13 blocks tall.
        if (!Shows(x, top - 1, Scenery(kOpenBelow))) return;
        for (int y = top; y <= floor; ++y) {
            Put(x, y, Scenery(y == top ? kPillarEnd : y == floor ? kPillarEnd | kDown : kPillar));
        }
    }

    void DecorateCeiling(int x, int y, int rarity) {
        if (!HasAllScenery() || !random_.OneIn(rarity + (IsBuilt() ? 4 : 1))) return;
        if (IsBuilt()) return Put(x, y, Scenery(kLamp));
        if (random_.OneIn(2)) return Put(x, y, Scenery(random_.OneIn(2) ? kStalactite : kDrips));
        // Adds up to two lengths of vine. Asking for a blank two rows down keeps a free block
        // under the end.
        for (int rest = random_.Below(3); rest > 0 && Shows(x, y + 2, kBlank); --rest)
            Put(x, y++, Scenery(kVine));
        Put(x, y, Scenery(kVineEnd));
    }

    /// The wrecked ship, Tourian, Ceres and the stations: nothing grows there.
    bool IsBuilt() const {
        const int set = room_.GraphicSet;
        return set == 0x04 || set == 0x05 || (set >= 0x0D && set <= 0x19);
    }

    void Decorate(int x, int y) {
        // The odds are one in a multiple of this, so less detail means fewer extras, which also
        // compress better. Special blocks come at one in 8, 12 or 24.
        const int rarity = detail_ == Detail::Lavish ? 2 : detail_ == Detail::Rich ? 3 : 6;
        if (IsFreeFloor(x, y, 1)) {
            DecorateFloor(x, y, rarity);
        } else if (Shows(x, y, kBlank) && Shows(x, y - 1, Scenery(kOpenBelow))) {
            DecorateCeiling(x, y, rarity);
        } else if (Shows(x, y, Scenery(kRock)) && HasAllScenery() && !IsBuilt() &&
                   random_.OneIn(14 * rarity)) {
            Put(x, y, Scenery(random_.OneIn(4) ? kFossil : kOre), BlockType::Solid);
        }
    }

    static int SkyBlock(int x, int y) {
        constexpr int kMoonX = 6, kHorizon = 8;
        if (y >= kHorizon + 2) return kFoothills;
        if (y >= kHorizon) return kMountains + (y - kHorizon) * kMountainBlocks + x % kMountainBlocks;
        // The moon is two by two blocks: x = 7, y = 2 gives kMoon + 3.
        if ((x == kMoonX || x == kMoonX + 1) && (y == 1 || y == 2)) return kMoon + (y - 1) * 2 + x - kMoonX;
        // Each row of the sky has its own picture, so both runs are indexed by y. The stars repeat
        // every 32 blocks.
        return (y < 4 && Speckle(x % 32, y, 4) == 0 ? kStars : kSky) + y;
    }

    void PaintBackdrop(int x, int y) {
        const bool outdoors = room_.Id == kLandingSite && y < kScreenBlocks;
        // Repeats a square of kBackdropBlocks by kBackdropBlocks pictures over the room.
        const int wall = kBackdrop + y % kBackdropBlocks * kBackdropBlocks + x % kBackdropBlocks;
        layer_2_[Index(x, y)] = {std::uint16_t(Scenery(outdoors ? SkyBlock(x, y) : wall))};
    }

    // Only a reference, so the plan must outlive the painter.
    const RoomPlan& room_;
    Detail detail_;
    Cave cave_;
    Random random_;
    std::vector<BlockWord> layer_1_;
    std::vector<BTSValue> bts_;
    std::vector<BlockWord> layer_2_;
};

}  // namespace

PaintedLevel PaintLevel(const RoomPlan& room, Slot slot) {
    // Holds back an eighth of the slot, but no more than 64 bytes: 400 becomes 350, and 2000
    // becomes 1936.
    const int budget = slot.Length - std::min(slot.Length / 8, 64);
    for (Detail detail = Detail::Lavish;; detail = Detail(int(detail) - 1)) {
        PaintedLevel level = Painter(room, detail, slot.Offset).Finish();
        // The barest version is returned even if it is over the budget. The seed is the slot's
        // offset, so a room comes out the same each time.
        if (int(level.Stream.size()) <= budget || detail == Detail::Bare) return level;
    }
}

}  // namespace telvo::sample
