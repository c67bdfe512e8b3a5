// The engine's face: what the rest of the program asks of it. Vector geometry, the replacement
// iteration with its drawing, "Vykdyk" and the palette animation. How the passes are computed
// (the fast path, the reference, the worker threads) lives behind it in engine/private/.
#pragma once

#include <cstdint>

#include "core/program.hpp"
#include "engine/vector_geometry.hpp"

namespace fraktalas {

// "Vykdyk": normalise the element, build and draw a figure on every vector of the initial
// contour, put the element back, wait for a click, cycle the palette. The caller rebuilds the
// editor screen afterwards.
void executeFractal(Program& program);
void normaliseElement(Program& program);
// The inverse of normaliseElement, exact for points on the grid.
void restoreElement(Program& program);

// iterationCount passes over the start vector in workContour slot 1, each laying a scaled,
// turned copy of the normalised element on every vector, then the final contour drawn in colours
// that follow its sequence.
void replaceAndDraw(Program& program, std::int16_t elementCount, std::int16_t iterationCount);

// Largest minus smallest x over both end points of element slots 1..elementCount (slot 1 seeds
// the extremes even when elementCount is 0).
float elementExtent(const VectorArray<maxElementVectors>& element, std::int16_t elementCount);
// Colour of the figure's vector in the given slot: round(|sin(slot / elementWidth)| x 14 + 1).
int figureColour(int slot, float elementWidth);

// Animates the drawn figure by cycling attributes 1..15 one frame per clock tick until a key or
// a mouse button, then restores the default palette.
void cyclePalette(Program& program);
// One colour component of a frame: INT(|cos(f + phase)| x 50), 0..50.
int cycleComponent(float f, float phase);
// The phases of the blue, green and red components, in radians.
struct PalettePhases {
  float blue = 0, green = 0, red = 0;
};
// One frame on: each phase grows by its step (0.027, 0.033, 0.041) and one past 62.832 goes back
// to 0, all in single precision.
PalettePhases nextPalettePhases(PalettePhases phases);

}  // namespace fraktalas
