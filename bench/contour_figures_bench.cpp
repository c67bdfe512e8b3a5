// "Vykdyk" without the waits on a contour of 50 vectors: the figures of a 50-vector element
// computed and drawn, in turn (workers 1) or on worker threads (workers 0: as many as the
// program takes, usableCores()). Element 0 is the zigzag, element 1 the one whose first and
// last vectors never settle. Wall-clock time, as the workers run beside the program thread.
#include <benchmark/benchmark.h>

#include "engine/private/contour_figures.hpp"
#include "engine_bench_support.hpp"
#include "platform/parallel_parts.hpp"

namespace fraktalas::bench {
namespace {

void BM_ContourFigures(benchmark::State& state) {
  BenchProgram b;
  b.state().iterationCount = static_cast<std::int16_t>(state.range(0));
  if (state.range(1) == 1)
    setUnsettledElement(b.state());
  else
    setZigzagElement(b.state(), 50);
  const int workers = state.range(2) == 0 ? usableCores() : static_cast<int>(state.range(2));
  setFanContour(b.state(), 50);
  for (auto _ : state) {
    drawContourFigures(*b.program, workers);
    benchmark::DoNotOptimize(b.screen.pixels().data());
  }
  state.counters["workers"] = workers;
}

BENCHMARK(BM_ContourFigures)
    ->ArgsProduct({{3, 100, 32767}, {0, 1}, {0, 2, 1}})
    ->ArgNames({"passes", "element", "workers"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace fraktalas::bench
