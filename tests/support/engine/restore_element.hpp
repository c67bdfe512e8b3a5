// The inverse of normaliseElement, exact for points on the grid: the element shifted back by the
// program's shiftX and shiftY. "Vykdyk" puts the element back from a copy instead; the tests hold
// the normalisation against this.
#pragma once

#include "core/program.hpp"

namespace fraktalas::testing {

void restoreElement(Program& program);

}  // namespace fraktalas::testing
