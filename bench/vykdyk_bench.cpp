// "Vykdyk" without its waits, beside the floor it is held to. Regular: a 50-vector zigzag element
// on a 50-vector contour at 3 passes (50 figures of 5094 vectors, 254,700 in all). Long walks: the
// element whose first and last vectors never settle, at 32767 passes. Each is run on one thread
// (workers 1) and with every processor the program may take (workers 0: usableCores()); the
// program decides from the figures' work how many of those it starts. The floor is a plain
// Bresenham loop over the same vectors into a bare 640x480 byte array, with the parts (the
// computing alone, the drawing alone) beside it. Wall-clock time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/private/contour_figures.hpp"
#include "engine/private/replacement.hpp"
#include "engine_bench_support.hpp"
#include "platform/parallel_parts.hpp"

namespace fraktalas::bench {
namespace {

constexpr int contourVectors = 50;

void setRegular(ProgramState& state) {
  setZigzagElement(state, 50);
  state.iterationCount = 3;
  setFanContour(state, contourVectors);
}

void setLongWalks(ProgramState& state) {
  setUnsettledElement(state);
  state.iterationCount = 32767;
  setFanContour(state, contourVectors);
}

struct ComputedFigures {
  std::vector<ReplacementResult> results;
  std::vector<std::vector<VectorRec>> vectors;
  std::vector<std::vector<int>> colours;
  std::int64_t total = 0;
};

ComputedFigures computeAll(BenchProgram& b) {
  ComputedFigures figures;
  ProgramState& state = b.state();
  for (int s = 1; s <= state.startCount; ++s) {
    state.workContour[1] = state.startContour[s];
    const ReplacementResult result =
        computeReplacement(*b.program, state.elementCount, state.iterationCount);
    figures.results.push_back(result);
    figures.vectors.emplace_back(&state.nextContour[1], &state.nextContour[1] + result.finalCount);
    figures.colours.push_back(figureColours(result.finalCount, result.elementWidth));
    figures.total += result.finalCount;
  }
  return figures;
}

void vykdyk(benchmark::State& state, void (*set)(ProgramState&)) {
  BenchProgram b;
  set(b.state());
  const int workers = state.range(0) == 0 ? usableCores() : static_cast<int>(state.range(0));
  for (auto _ : state) {
    drawContourFigures(*b.program, workers);
    benchmark::DoNotOptimize(b.screen.pixels().data());
  }
  state.counters["workers"] = workers;
  const ComputedFigures figures = computeAll(b);
  state.counters["vectors"] = static_cast<double>(figures.total);
  // The threads that the first figure's work is worth (1: the figures are drawn in turn).
  state.counters["threads"] =
      workersWorthStarting(figures.results.front(), b.state().startCount - 1, workers);
}

void BM_VykdykRegular(benchmark::State& state) { vykdyk(state, setRegular); }
void BM_VykdykLongWalks(benchmark::State& state) { vykdyk(state, setLongWalks); }

void BM_RegularComputingAlone(benchmark::State& state) {
  BenchProgram b;
  setRegular(b.state());
  ProgramState& s = b.state();
  for (auto _ : state) {
    for (int k = 1; k <= s.startCount; ++k) {
      s.workContour[1] = s.startContour[k];
      benchmark::DoNotOptimize(computeReplacement(*b.program, s.elementCount, s.iterationCount));
    }
  }
}

void BM_RegularDrawingAlone(benchmark::State& state) {
  BenchProgram b;
  setRegular(b.state());
  const ComputedFigures figures = computeAll(b);
  for (auto _ : state) {
    for (std::size_t s = 0; s < figures.results.size(); ++s)
      drawFigure(b.screen, figures.results[s], b.state().startContour[static_cast<int>(s) + 1],
                 figures.vectors[s], figures.colours[s]);
    benchmark::DoNotOptimize(b.screen.pixels().data());
  }
}

// The textbook loop: end points rounded by a cast, one pixel a step, each step checked against
// the screen.
void bresenham(std::array<std::uint8_t, 640 * 480>& pixels, int x0, int y0, int x1, int y1,
               std::uint8_t colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (x0 >= 0 && x0 < 640 && y0 >= 0 && y0 < 480)
      pixels[static_cast<std::size_t>(y0 * 640 + x0)] = colour;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * error;
    if (e2 >= dy) error += dy, x0 += sx;
    if (e2 <= dx) error += dx, y0 += sy;
  }
}

int castRound(float v) { return static_cast<int>(v < 0 ? v - 0.5f : v + 0.5f); }

void BM_RegularBresenhamFloor(benchmark::State& state) {
  BenchProgram b;
  setRegular(b.state());
  const ComputedFigures figures = computeAll(b);
  std::array<std::uint8_t, 640 * 480> pixels{};
  for (auto _ : state) {
    for (std::size_t s = 0; s < figures.vectors.size(); ++s) {
      const std::vector<VectorRec>& vectors = figures.vectors[s];
      for (std::size_t i = 0; i < vectors.size(); ++i) {
        const VectorRec& v = vectors[i];
        bresenham(pixels, castRound(v.x1), castRound(v.y1), castRound(v.x2), castRound(v.y2),
                  static_cast<std::uint8_t>(figures.colours[s][i] & 15));
      }
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["vectors"] = static_cast<double>(figures.total);
}

// Beside the mean and median of repetitions, the best: on a shared machine other work only ever
// adds time, so the best repetition is the closest to what the code itself costs.
double best(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

void timed(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("best", best);
}
// On one thread, and with every processor the program may take.
void onOneAndOnAll(benchmark::internal::Benchmark* b) {
  timed(b->Arg(1)->Arg(0)->ArgName("workers"));
}

BENCHMARK(BM_RegularBresenhamFloor)->Apply(timed);
BENCHMARK(BM_VykdykRegular)->Apply(onOneAndOnAll);
BENCHMARK(BM_RegularComputingAlone)->Apply(timed);
BENCHMARK(BM_RegularDrawingAlone)->Apply(timed);
BENCHMARK(BM_VykdykLongWalks)->Apply(onOneAndOnAll);

}  // namespace
}  // namespace fraktalas::bench
