// The element editor's field (22 x 22 cells of 20 pixels under a raised frame) and the arrows of
// the element's vectors.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

void drawElementGrid(Program& program);
void drawThickLine(Screen& screen, float x1, float y1, float x2, float y2, float colour);
void drawVectorArrow(Screen& screen, float x1, float y1, float x2, float y2);

}  // namespace fraktalas
