#include "room/room_loader.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"
#include "target.h"

namespace telvo {
namespace {

/// From the file on disk to the `Room`.
void LoadLargestRoom(benchmark::State& state) {
    Workbench bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadRoomState(bench.Doc().Rom().Read(), sample::kLargestRoom));
    }
    SetTarget(state, 3);
}
BENCHMARK(LoadLargestRoom)->UseRealTime();

/// Until the new file is on the disk.
void SaveLargestRoom(benchmark::State& state) {
    Workbench bench;
    bench.Doc().OpenRoom(sample::kLargestRoom);
    for (auto _ : state) bench.Doc().SaveRoom();
    SetTarget(state, 60);
}
BENCHMARK(SaveLargestRoom)->UseRealTime();

}  // namespace
}  // namespace telvo
