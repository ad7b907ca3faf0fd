#pragma once

#include <benchmark/benchmark.h>

// What every benchmark includes: the library, and the means to state a target.

namespace telvo {

/// Has the report print the time of one round beside the most that it may take.
inline void SetTarget(benchmark::State& state, double milliseconds) {
    state.counters["target"] = milliseconds;
}

/// Has the report print a figure other than the time of a round, such as memory, beside its limit.
inline void SetFigure(benchmark::State& state, double figure, double limit, const char* unit) {
    state.counters["figure"] = figure;
    state.counters["target"] = limit;
    state.SetLabel(unit);
}

}  // namespace telvo
