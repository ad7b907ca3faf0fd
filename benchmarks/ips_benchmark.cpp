#include <cstdint>
#include <random>

#include "rom/ips.h"
#include "target.h"

namespace telvo {
namespace {

constexpr int kImageSize = 4 << 20;

/// A blank image with one byte in every `spacing` changed, on average. All of them gives the longest
/// records; one in four, the most choices between records; one in a thousand is like a real patch.
Bytes ChangedImage(int spacing) {
    std::mt19937 random(1);
    Bytes image(kImageSize);
    for (std::uint8_t& byte : image) {
        if (random() % spacing == 0) byte = 1 + random() % 255;
    }
    return image;
}

void CreateIpsPatch(benchmark::State& state, int spacing) {
    const Bytes unchanged(kImageSize);
    const Bytes changed = ChangedImage(spacing);
    for (auto _ : state) benchmark::DoNotOptimize(CreateIps(unchanged, changed));
    SetTarget(state, 100);
}
BENCHMARK_CAPTURE(CreateIpsPatch, few_changes, 1000);
BENCHMARK_CAPTURE(CreateIpsPatch, scattered_changes, 4);
BENCHMARK_CAPTURE(CreateIpsPatch, all_changed, 1);

void ApplyIpsPatch(benchmark::State& state, int spacing) {
    const Bytes unchanged(kImageSize);
    const Bytes patch = CreateIps(unchanged, ChangedImage(spacing));
    for (auto _ : state) benchmark::DoNotOptimize(ApplyIps(patch, unchanged));
    SetTarget(state, 100);
}
BENCHMARK_CAPTURE(ApplyIpsPatch, scattered_changes, 4);
BENCHMARK_CAPTURE(ApplyIpsPatch, all_changed, 1);

}  // namespace
}  // namespace telvo
