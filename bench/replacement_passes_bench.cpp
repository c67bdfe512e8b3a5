// "Vykdyk" without the waits: the figures of a 50-vector element on 1 or 50 contour vectors,
// computed (surviving products only, or the full passes) and drawn. BM_Figures<false, true> uses
// an element whose first and last vectors never settle, the slowest case for many passes;
// BM_Figures<false, true, false> is the same without the drawing.
#include <benchmark/benchmark.h>

#include "engine/private/replacement.hpp"
#include "engine_bench_support.hpp"
#include "support/engine/replacement_reference.hpp"

namespace fraktalas::bench {
namespace {

template <bool reference, bool unsettled = false, bool draw = true>
void BM_Figures(benchmark::State& state) {
  const auto passes = static_cast<std::int16_t>(state.range(0));
  const int contourVectors = static_cast<int>(state.range(1));
  BenchProgram b;
  if (unsettled)
    setUnsettledElement(b.state());
  else
    setZigzagElement(b.state(), 50);
  setFanContour(b.state(), contourVectors);
  for (auto _ : state) {
    for (int s = 1; s <= contourVectors; ++s) {
      b.state().workContour[1] = b.state().startContour[s];
      const ReplacementResult result =
          reference ? testing::computeReplacementReference(*b.program, 50, passes)
                    : computeReplacement(*b.program, 50, passes);
      if (draw) drawReplacement(*b.program, result);
      benchmark::DoNotOptimize(result);
    }
  }
}

void figureArgs(benchmark::internal::Benchmark* b, bool reference) {
  for (int contours : {1, 50})
    for (int passes : {3, 100, 32767}) {
      if (reference && passes == 32767) continue;  // minutes a figure: estimated from 100
      if (reference && passes == 100 && contours == 50) continue;
      b->Args({passes, contours});
    }
  b->ArgNames({"passes", "contours"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Figures<false>)->Apply([](auto* b) { figureArgs(b, false); });
BENCHMARK(BM_Figures<false, true>)->Apply([](auto* b) { figureArgs(b, false); });
BENCHMARK(BM_Figures<false, true, false>)->Apply([](auto* b) { figureArgs(b, false); });
BENCHMARK(BM_Figures<true>)->Apply([](auto* b) { figureArgs(b, true); }) -> Iterations(3);

}  // namespace
}  // namespace fraktalas::bench
