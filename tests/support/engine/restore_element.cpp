/*
 * Moves the element's vectors in place and keeps the shift, so a second call moves them again.
 */
#include "support/engine/restore_element.hpp"

namespace fraktalas::testing {

void restoreElement(Program& program) {
  ProgramState& state = program.state;
  for (int i = 1; i <= state.elementCount; ++i) {
    VectorRec& e = state.element[i];
    // Summed in double, rounded on storing.
    e.x1 = static_cast<double>(e.x1) + state.shiftX;
    e.x2 = static_cast<double>(e.x2) + state.shiftX;
    e.y1 = static_cast<double>(e.y1) + state.shiftY;
    e.y2 = static_cast<double>(e.y2) + state.shiftY;
  }
}

}  // namespace fraktalas::testing
