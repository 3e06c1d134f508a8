#include <benchmark/benchmark.h>

#include "runtime/core/Clock.h"

static void BM_Placeholder(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rt::msToUnits(3000));
}
BENCHMARK(BM_Placeholder);
