// Animates the drawn figure by cycling attributes 1..15 one frame per clock tick until a key or
// a mouse button, then restores the default palette.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

void cyclePalette(Program& program);

// One colour component of a frame: INT(|cos(f + phase)| x 50), 0..50.
int cycleComponent(float f, float phase);

}  // namespace fraktalas
