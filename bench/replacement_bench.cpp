// The replacement computation (produced vectors per second) and the drawing of a full figure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "core/program.hpp"
#include "engine/replacement.hpp"
#include "platform/headless_backend.hpp"

namespace fraktalas {
namespace {

struct BenchProgram {
  Screen screen;
  HeadlessBackend backend{Script{}};
  Services services{screen, backend};
  std::unique_ptr<Program> program = std::make_unique<Program>(screen, services);
};

// n vectors zigzagging to the right in steps of 20 between heights 0 and -20.
void setZigzagElement(ProgramState& state, int n) {
  state.elementCount = static_cast<std::int16_t>(n);
  for (int k = 1; k <= n; ++k)
    state.element[k] = {20.0f * (k - 1), 20.0f * k, (k - 1) % 2 ? -20.0f : 0.0f, k % 2 ? -20.0f : 0.0f};
}

std::int64_t producedVectors(int elementVectors, int passes) {
  std::int64_t count = 1, produced = 0;
  for (int pass = 1; pass <= passes; ++pass) {
    produced += count * elementVectors;
    count = std::min<std::int64_t>(count * elementVectors, maxContourVectors);
  }
  return produced;
}

void computeBench(benchmark::State& state, int elementVectors, int passes) {
  BenchProgram b;
  setZigzagElement(b.program->state, elementVectors);
  for (auto _ : state) {
    b.program->state.workContour[1] = defaultStartVector;
    benchmark::DoNotOptimize(computeReplacement(*b.program, static_cast<std::int16_t>(elementVectors),
                                                static_cast<std::int16_t>(passes)));
  }
  state.counters["produced/s"] = benchmark::Counter(static_cast<double>(producedVectors(elementVectors, passes)),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Compute50VectorsAt3Passes(benchmark::State& state) { computeBench(state, 50, 3); }
void BM_Compute4VectorsAt6Passes(benchmark::State& state) { computeBench(state, 4, 6); }

void BM_DrawFullFigure(benchmark::State& state) {
  BenchProgram b;
  setZigzagElement(b.program->state, 18);
  b.program->state.workContour[1] = defaultStartVector;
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

}  // namespace
}  // namespace fraktalas
