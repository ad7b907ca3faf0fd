/*
 * Times packing and unpacking of one stored room file. The input is made ready before each loop,
 * so neither reading the file nor, for the unpacking, packing the stream first counts towards the
 * figure.
 */
#include "base/files.h"
#include "rom/codec.h"
#include "support/paths.h"
#include "target.h"

namespace telvo {
namespace {

Bytes LargestRoom() {
    return ReadFile(SourcePath("tests/data/codec/largest-room.bin"));
}

void CompressLargestRoom(benchmark::State& state) {
    const Bytes data = LargestRoom();
    for (auto _ : state) benchmark::DoNotOptimize(RecompressBytes(data));
    SetTarget(state, 40);
}
BENCHMARK(CompressLargestRoom);

void DecompressLargestRoom(benchmark::State& state) {
    const Bytes stream = RecompressBytes(LargestRoom());
    for (auto _ : state) benchmark::DoNotOptimize(DecompressBytes(stream));
    SetTarget(state, 0.5);
}
BENCHMARK(DecompressLargestRoom);

}  // namespace
}  // namespace telvo
