// The dotted rubber band: draws dots 3 pixels apart, saving the pixels under them, and puts them
// back.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

// mode 0 draws white dots, any other mode black ones.
void drawRubberBand(Program& program, float x1, float y1, float x2, float y2, float& bandLength,
                    float mode);
void eraseRubberBand(Program& program, float bandLength);

}  // namespace fraktalas
