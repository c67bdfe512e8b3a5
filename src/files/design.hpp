// A design: what "Vykdyk" grows a figure from. The element and the initial contour are kept as
// stored (slots 1..count, in drawing order), with the iteration count and the element vectors'
// kinds.
#pragma once

#include <cstdint>
#include <vector>

#include "core/program_state.hpp"
#include "core/vector_kind.hpp"
#include "core/vector_rec.hpp"

namespace fraktalas {

constexpr int maxDesignVectors = maxElementVectors;

struct Design {
  std::vector<VectorRec> element;  // at most maxDesignVectors
  std::vector<VectorRec> contour;  // at most maxDesignVectors
  std::int16_t iterationCount = defaultIterationCount;
  // kinds[i] of element[i]; shorter than the element (empty for a design without kinds) leaves
  // the rest plain. Two designs are equal when every element vector has the same kind.
  std::vector<VectorKind> kinds = {};

  VectorKind kindOf(std::size_t i) const { return kindAt(kinds, i); }
  bool hasKinds() const {
    for (std::size_t i = 0; i < element.size(); ++i)
      if (!kindOf(i).plain()) return true;
    return false;
  }
  bool operator==(const Design& other) const {
    if (element != other.element || contour != other.contour ||
        iterationCount != other.iterationCount)
      return false;
    for (std::size_t i = 0; i < element.size(); ++i)
      if (kindOf(i) != other.kindOf(i)) return false;
    return true;
  }
};

}  // namespace fraktalas
