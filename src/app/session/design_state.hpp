// The design as the shared state holds it: element and initial contour slots 1..count, and the
// iteration count.
#pragma once

#include "core/program_state.hpp"
#include "files/design.hpp"

namespace fraktalas {

Design designOf(const ProgramState& state);
// Writes the design's vectors into the slots from 1 and sets the counts; slots past the counts
// keep what they held, as they always do. An empty contour is the default diagonal.
void applyDesign(ProgramState& state, const Design& design);

}  // namespace fraktalas
