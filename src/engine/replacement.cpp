/*
 * Readies a replacement run and draws its outcome. beginReplacement clears the overflow flag,
 * resets the result and measures the element; true means that passes can run. replaceAndDraw hands
 * the result of computeReplacement to drawReplacement, which reads the vectors from the program's
 * state and takes only the count, the mode and the width from the result.
 */
#include "engine/replacement.hpp"

#include <cmath>

#include "engine/element_copy.hpp"

namespace fraktalas {

float elementExtent(const ProgramState& state, std::int16_t elementCount) {
  const VectorRec& first = state.element[1];
  float minA = first.x1, maxA = first.x1, minB = first.x2, maxB = first.x2;
  for (int i = 1; i <= elementCount; ++i) {
    const VectorRec& e = state.element[i];
    if (e.x1 <= minA) minA = e.x1;
    if (e.x1 >= maxA) maxA = e.x1;
    if (e.x2 <= minB) minB = e.x2;
    if (e.x2 >= maxB) maxB = e.x2;
  }
  if (minA > minB) minA = minB;
  if (maxA < maxB) maxA = maxB;
  return static_cast<double>(maxA) - minA;
}

int figureColour(int slot, float elementWidth) {
  // For a width above 0 the sine's size lies in 0..1, so the colour lies in 1..15. Slot 1 with
  // width 2: sin 0.5 is about 0.479, times 14 plus 1 is 7.71, which gives colour 8.
  return static_cast<int>(std::nearbyint(std::fabs(std::sin(slot / static_cast<double>(elementWidth))) * 14 + 1));
}

bool beginReplacement(ProgramState& state, std::int16_t elementCount, std::int16_t iterationCount,
                      ReplacementResult& result) {
  state.overflowFlag = 0;
  result = ReplacementResult{};
  result.elementWidth = elementExtent(state, elementCount);
  if (iterationCount <= 0) {
    result.drawAsContour = true;
    return false;
  }
  return result.elementWidth > 0;
}

void drawReplacement(Program& program, const ReplacementResult& result) {
  const ProgramState& state = program.state;
  if (result.drawAsContour) {
    const VectorRec& v = state.workContour[1];
    program.screen.drawLine(v.x1, v.y1, v.x2, v.y2, 15);
    return;
  }
  for (int i = 1; i <= result.finalCount; ++i) {
    const VectorRec& v = state.nextContour[i];
    program.screen.drawLine(v.x1, v.y1, v.x2, v.y2, figureColour(i, result.elementWidth));
  }
}

void replaceAndDraw(Program& program, std::int16_t elementCount, std::int16_t iterationCount) {
  drawReplacement(program, computeReplacement(program, elementCount, iterationCount));
}

}  // namespace fraktalas
