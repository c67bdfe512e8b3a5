// The state that lives for the whole run and that the parts of the program share.
#pragma once

#include <cstdint>

#include "core/vector_kind.hpp"
#include "core/vector_rec.hpp"

namespace fraktalas {

constexpr int maxElementVectors = 50;
constexpr int maxContourVectors = 5094;
constexpr VectorRec defaultStartVector{80, 580, 440, 50};
constexpr std::int16_t defaultIterationCount = 3;
constexpr float elementCellSize = 20;

using ElementKinds = SlotKinds<maxElementVectors>;

struct ProgramState {
  VectorArray<maxElementVectors> element;
  ElementKinds elementKinds{};  // of element slots 1..50; a vector drawn in the editor is plain
  VectorArray<maxElementVectors> startContour;
  VectorArray<maxContourVectors> workContour;
  VectorArray<maxContourVectors> nextContour;

  std::int16_t elementCount = 0;
  std::int16_t startCount = 0;
  std::int16_t iterationCount = 0;
  float cellSize = 0;
  float restartFlag = 0;
  float overflowFlag = 0;
  float shiftX = 0;
  float shiftY = 0;
};

}  // namespace fraktalas
