// "Vykdyk" of one figure of 5094 vectors (the 50-vector zigzag on one contour vector at 3 passes,
// its colour runs about 112 slots long), on one thread, without its waits. Beside it the same
// figure with every slot's colour worked out by the formula, as before the colours went by runs:
// BM_SingleFigureBesideSlotBySlot runs the two in alternating rounds (the program's own
// drawContourFigures against computeReplacement, a colour for each slot and drawFigure) and
// reports the medians and the best of both and their ratio. The colours alone are beside them.
#include <benchmark/benchmark.h>

#include <vector>

#include "alternating_rounds.hpp"
#include "engine/private/contour_figures.hpp"
#include "engine/private/replacement.hpp"
#include "engine_bench_support.hpp"

namespace fraktalas::bench {
namespace {

void setSingleFigure(ProgramState& state) {
  setZigzagElement(state, 50);
  state.iterationCount = 3;
  setFanContour(state, 1);
}

std::vector<int> slotBySlotColours(int count, float width) {
  std::vector<int> colours(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i)
    colours[static_cast<std::size_t>(i) - 1] = figureColour(i, width);
  return colours;
}

void vykdykSlotBySlot(BenchProgram& b) {
  ProgramState& s = b.state();
  s.workContour[1] = s.startContour[1];
  const ReplacementResult result = computeReplacement(*b.program, s.elementCount, s.iterationCount);
  drawFigure(b.screen, result, s.startContour[1], s.nextContour.first(result.finalCount),
             slotBySlotColours(result.finalCount, result.elementWidth));
}

void BM_VykdykSingleFigure(benchmark::State& state) {
  BenchProgram b;
  setSingleFigure(b.state());
  for (auto _ : state) {
    drawContourFigures(*b.program, 1);
    benchmark::DoNotOptimize(b.screen.pixels().data());
  }
  state.counters["vectors"] = computeReplacement(*b.program, b.state().elementCount, 3).finalCount;
}
BENCHMARK(BM_VykdykSingleFigure)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SingleFigureBesideSlotBySlot(benchmark::State& state) {
  BenchProgram runs, slots;
  setSingleFigure(runs.state());
  setSingleFigure(slots.state());
  drawContourFigures(*runs.program, 1);
  vykdykSlotBySlot(slots);
  if (runs.screen.pixels() != slots.screen.pixels())
    state.SkipWithError("the two drew different pictures");
  AlternatingRounds rounds;
  for (auto _ : state)
    rounds.round(
        state, [&] { drawContourFigures(*runs.program, 1); }, [&] { vykdykSlotBySlot(slots); });
  rounds.report(state, "runs", "slots", 1e6, "_us");
}
BENCHMARK(BM_SingleFigureBesideSlotBySlot)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ColoursByRuns(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(figureColours(5094, 1000).data());
}
void BM_ColoursSlotBySlot(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(slotBySlotColours(5094, 1000).data());
}
BENCHMARK(BM_ColoursByRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColoursSlotBySlot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fraktalas::bench
