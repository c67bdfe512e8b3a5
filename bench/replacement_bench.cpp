// The replacement computation (produced vectors per second) and the drawing of a full figure.
#include <benchmark/benchmark.h>

#include "engine/private/replacement.hpp"
#include "engine_bench_support.hpp"
#include "support/engine/replacement_reference.hpp"

namespace fraktalas::bench {
namespace {

// Both compute benchmarks time computeReplacementReference, while BM_DrawFullFigure makes its
// figure once with computeReplacement and times only clearing and drawing. All of them grow a
// zigzag element from a single start vector in workContour[1].
void computeBench(benchmark::State& state, int elementVectors, int passes) {
  BenchProgram b;
  setZigzagElement(b.state(), elementVectors);
  for (auto _ : state) {
    // Set again every round, so that each computation starts from the same vector whatever the
    // last one left there.
    b.state().workContour[1] = defaultStartVector;
    benchmark::DoNotOptimize(testing::computeReplacementReference(
        *b.program, static_cast<std::int16_t>(elementVectors), static_cast<std::int16_t>(passes)));
  }
  // The count is for one round, and the flag multiplies it by the rounds before dividing by the
  // time. For 4 vectors in 6 passes it is 4 + 16 + 64 + 256 + 1024 + 4096 = 5460.
  state.counters["produced/s"] =
      benchmark::Counter(static_cast<double>(producedVectors(elementVectors, passes)),
                         benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Compute50VectorsAt3Passes(benchmark::State& state) { computeBench(state, 50, 3); }
void BM_Compute4VectorsAt6Passes(benchmark::State& state) { computeBench(state, 4, 6); }

// The figure of an element with kinds (its first vector mirrored, which changes no count) beside
// the same element without, in one run: the kinds' path computes every vector up to the limit,
// the fast path only those that survive.
void kindsBench(benchmark::State& state, bool withKinds, int passes) {
  BenchProgram b;
  setZigzagElement(b.state(), 18);
  b.state().elementKinds[1].mirrored = withKinds;
  for (auto _ : state) {
    b.state().workContour[1] = defaultStartVector;
    benchmark::DoNotOptimize(computeReplacement(*b.program, 18, static_cast<std::int16_t>(passes)));
  }
  state.counters["passes/s"] =
      benchmark::Counter(passes, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Kinds18VectorsAt3Passes(benchmark::State& state) { kindsBench(state, true, 3); }
void BM_NoKinds18VectorsAt3Passes(benchmark::State& state) { kindsBench(state, false, 3); }
void BM_Kinds18VectorsAt200Passes(benchmark::State& state) { kindsBench(state, true, 200); }
void BM_NoKinds18VectorsAt200Passes(benchmark::State& state) { kindsBench(state, false, 200); }

void BM_DrawFullFigure(benchmark::State& state) {
  BenchProgram b;
  setZigzagElement(b.state(), 18);
  b.state().workContour[1] = defaultStartVector;
  // 18 vectors in 3 passes give 5832 products, enough for the 5094 lines of a full figure, where
  // 17 would give only 4913.
  const ReplacementResult result = computeReplacement(*b.program, 18, 3);
  for (auto _ : state) {
    b.screen.clearScreen();
    drawReplacement(*b.program, result);
  }
  state.counters["drawn/s"] =
      benchmark::Counter(result.finalCount, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_Compute50VectorsAt3Passes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compute4VectorsAt6Passes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFullFigure)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kinds18VectorsAt3Passes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoKinds18VectorsAt3Passes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kinds18VectorsAt200Passes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoKinds18VectorsAt200Passes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fraktalas::bench
