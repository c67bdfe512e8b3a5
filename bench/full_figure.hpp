// The full figure of the export benchmarks: 50 contour vectors, each grown into 5094 vectors by a
// 50-vector element in 3 passes, 254700 lines in all. Element 0 is the zigzag (its figures shrink
// to short lines near the contour's starts), element 1 the one that never settles (long lines
// across the whole picture, the most drawing). Each figure is computed once.
#pragma once

#include <cstdint>

#include "engine/engine.hpp"
#include "engine_bench_support.hpp"

namespace fraktalas::bench {

inline void setFullDesign(ProgramState& state, std::int64_t element) {
  if (element == 1)
    setUnsettledElement(state);
  else
    setZigzagElement(state, 50);
  setFanContour(state, 50);
  state.iterationCount = 3;
}

inline const ComputedFigure& fullFigure(std::int64_t element) {
  const auto compute = [](std::int64_t e) {
    BenchProgram b;
    setFullDesign(b.state(), e);
    return computeFigure(b.state());
  };
  static const ComputedFigure figures[2] = {compute(0), compute(1)};
  return figures[element];
}

}  // namespace fraktalas::bench
