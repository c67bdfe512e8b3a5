/*
 * Grows a contour from the one vector in slot 1 of workContour, pass by pass. Each pass reads
 * workContour, lays the whole element on each vector and writes to nextContour, which then becomes
 * the next pass's input.
 */
#include "support/engine/replacement_reference.hpp"

#include "engine/private/element_copy.hpp"

namespace fraktalas::testing {

ReplacementResult computeReplacementReference(Program& program, std::int16_t elementCount,
                                              std::int16_t iterationCount) {
  ProgramState& state = program.state;
  ReplacementResult result;
  if (!beginReplacement(state.element, state.overflowFlag, elementCount, iterationCount, result))
    return result;

  const float width = result.elementWidth;
  std::int16_t workCount = 1;
  std::int16_t newCount = 0;
  for (int pass = 1; pass <= iterationCount; ++pass) {
    newCount = 0;
    for (int j = 1; j <= workCount; ++j) {
      program.services.keepAlive();
      const VectorRec contour = state.workContour[j];
      const ContourTurn turn = turnOnto(contour, width);
      for (int k = 1; k <= elementCount; ++k) {
        // Clamping also keeps the 16-bit count from overflowing: 2500 vectors times 50 would be
        // 125000.
        if (++newCount > maxContourVectors) {
          newCount = maxContourVectors;
          state.overflowFlag = 1;
        }
        state.nextContour[newCount] = layElementVector(contour, turn, state.element[k], width);
      }
    }
    // Copied only once the pass has read all its input.
    for (int i = 1; i <= newCount; ++i) state.workContour[i] = state.nextContour[i];
    workCount = newCount;
  }
  result.finalCount = newCount;
  return result;
}

}  // namespace fraktalas::testing
