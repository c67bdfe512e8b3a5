// A design: what "Vykdyk" grows a figure from. The element and the initial contour are kept as
// stored (slots 1..count, in drawing order), with the iteration count.
#pragma once

#include <cstdint>
#include <vector>

#include "core/program_state.hpp"
#include "core/vector_rec.hpp"

namespace fraktalas {

constexpr int maxDesignVectors = maxElementVectors;

struct Design {
  std::vector<VectorRec> element;  // at most maxDesignVectors
  std::vector<VectorRec> contour;  // at most maxDesignVectors
  std::int16_t iterationCount = defaultIterationCount;
  bool operator==(const Design&) const = default;
};

}  // namespace fraktalas
