// A program on the headless back end and the elements that the engine's benchmarks use.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "backends/headless/headless_backend.hpp"
#include "core/program.hpp"

namespace fraktalas::bench {

struct BenchProgram {
  Screen screen;
  HeadlessBackend backend{Script{}};
  Services services{screen, backend};
  std::unique_ptr<Program> program = std::make_unique<Program>(screen, services);
  ProgramState& state() { return program->state; }
};

// n vectors zigzagging to the right in steps of 20 between heights 0 and -20.
inline void setZigzagElement(ProgramState& state, int n) {
  state.elementCount = static_cast<std::int16_t>(n);
  for (int k = 1; k <= n; ++k)
    state.element[k] = {20.0f * (k - 1), 20.0f * k, (k - 1) % 2 ? -20.0f : 0.0f,
                        k % 2 ? -20.0f : 0.0f};
}

// 50 vectors whose first and last are exactly as long as the element is wide (100), turned off
// its base: their walks through the passes neither shrink nor grow, so they never settle.
inline void setUnsettledElement(ProgramState& state) {
  state.elementCount = 50;
  state.element[1] = {0, 60, 0, -80};
  for (int k = 2; k <= 49; ++k)
    state.element[k] = k % 2 ? VectorRec{100, 60, -80, -80} : VectorRec{60, 100, -80, -80};
  state.element[50] = {60, 0, -80, 0};
}

// n contour vectors, the default diagonal turned step by step about the screen's centre.
inline void setFanContour(ProgramState& state, int n) {
  state.startCount = static_cast<std::int16_t>(n);
  for (int s = 1; s <= n; ++s) {
    const float t = 0.05f * (s - 1);
    state.startContour[s] = {320 - 250 * std::cos(t), 320 + 250 * std::cos(t),
                             240 + 195 * std::sin(t + 1), 240 - 195 * std::sin(t + 1)};
  }
}

// Products that the full passes compute.
inline std::int64_t producedVectors(int elementVectors, int passes) {
  std::int64_t count = 1, produced = 0;
  for (int pass = 1; pass <= passes; ++pass) {
    produced += count * elementVectors;
    count = std::min<std::int64_t>(count * elementVectors, maxContourVectors);
  }
  return produced;
}

}  // namespace fraktalas::bench
