// "Vykdyk": normalise the element, build and draw a figure on every vector of the initial
// contour, restore the element, wait for a click, cycle the palette, rebuild the editor.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

void executeFractal(Program& program);
void normaliseElement(Program& program);
// The inverse of normaliseElement, exact for points on the grid.
void restoreElement(Program& program);

}  // namespace fraktalas
