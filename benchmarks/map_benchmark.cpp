#include "shell/map/snapshots.h"
#include "support/workbench.h"
#include "target.h"

namespace telvo {
namespace {

/// Norfair, with 77 rooms, until the file is on the disk.
void SavePictureOfLargestArea(benchmark::State& state) {
    constexpr RoomId kRoomInNorfair = 0x7A75D;
    Workbench bench;
    bench.Doc().OpenRoom(kRoomInNorfair);
    for (auto _ : state) SaveAreaPicture(bench.Doc());
    SetTarget(state, 500);
}
BENCHMARK(SavePictureOfLargestArea)->UseRealTime();

}  // namespace
}  // namespace telvo
