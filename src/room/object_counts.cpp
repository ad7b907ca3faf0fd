#include "room/object_counts.h"

namespace telvo {
namespace {

constexpr EnemyInstance kNewEnemy = {.Species = 1, .X = kBlockPixels, .Y = kBlockPixels, .Special = 0x2000};
constexpr PLMEntry kNewPLM = {.Type = 1, .X = 1, .Y = 1};

}  // namespace

// A list that had no end, as one in free space, gets it here and is saved from then on.
void SyncObjectBoxes(Room& room, ObjectCounts counts) {
    if (counts.Enemies) {
        room.EnemyPopulation.resize(*counts.Enemies, kNewEnemy);
        room.EnemyListIsEndless = false;
    }
    if (counts.PLMs) {
        room.PLMPopulation.resize(*counts.PLMs, kNewPLM);
        room.PLMListIsEndless = false;
    }
}

}  // namespace telvo
