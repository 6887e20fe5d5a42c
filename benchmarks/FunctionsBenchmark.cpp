// Picture ratio snapping runs for every crop-detection result and every change
// of the crop fields; ratios just below 4/3 are answered without the table.

#include "core/Functions.h"

#include <benchmark/benchmark.h>

namespace {

void closestRatioBelowFourThirds(benchmark::State& state)
{
    double ratio = 1.3;
    for (auto _ : state)
        benchmark::DoNotOptimize(Functions::closestAR(ratio));
}
BENCHMARK(closestRatioBelowFourThirds);

void closestRatioThroughTheTable(benchmark::State& state)
{
    double ratio = 2.39;
    for (auto _ : state)
        benchmark::DoNotOptimize(Functions::closestAR(ratio));
}
BENCHMARK(closestRatioThroughTheTable);

} // namespace
