// The engine's face: what the rest of the program asks of it. Vector geometry, the replacement
// iteration with its drawing, "Vykdyk" and the palette animation. How the passes are computed
// (the fast path, the reference, the worker threads) lives behind it in engine/private/.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/program.hpp"
#include "engine/vector_geometry.hpp"

namespace fraktalas {

// "Vykdyk": normalise the element, build and draw a figure on every vector of the initial
// contour, put the element back, wait for a click, cycle the palette. The caller rebuilds the
// editor screen afterwards.
void executeFractal(Program& program);
void normaliseElement(Program& program);
void normaliseElement(ProgramState& state);

// iterationCount passes over the start vector in workContour slot 1, each laying a scaled,
// turned copy of the normalised element on every vector, then the final contour drawn in colours
// that follow its sequence.
void replaceAndDraw(Program& program, std::int16_t elementCount, std::int16_t iterationCount);

// Largest minus smallest x over both end points of element slots 1..elementCount (slot 1 seeds
// the extremes even when elementCount is 0).
float elementExtent(const VectorArray<maxElementVectors>& element, std::int16_t elementCount);
// Colour of the figure's vector in the given slot: round(|sin(slot / elementWidth)| x 14 + 1).
int figureColour(int slot, float elementWidth);

// One vector of a finished figure and the colour attribute it is drawn in.
struct FigureLine {
  VectorRec vector;
  int colour = 0;
};

// The figure that "Vykdyk" draws, as vectors in drawing order, without drawing it: the element
// normalised, the default start vector when there is no contour, and for every contour vector in
// turn the replacement with its limit of 5094 vectors (the last slot keeping the last vector) and
// every vector coloured by its slot; a contour vector that no pass replaces is itself the line, in
// colour 15. overflow is the flag that the last figure leaves.
struct ComputedFigure {
  std::vector<FigureLine> lines;
  bool overflow = false;
};

// Up to 50 element and 50 contour vectors; more is std::invalid_argument. kinds[i] is element
// vector i's kind; past its end (all of an element without kinds) a vector is plain.
ComputedFigure computeFigure(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                             std::int16_t iterationCount, std::span<const VectorKind> kinds = {});
// The figure of the program's element, initial contour and iteration count.
ComputedFigure computeFigure(const ProgramState& state);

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
// Where the animation starts: each of its three random units in [0, 1) times 5, drawn in the
// order blue, green, red.
PalettePhases startingPhases(float blueUnit, float greenUnit, float redUnit);
// Attribute 1..15 in the frame of these phases, f = attribute / 10.
Rgb6 cycledColour(int attribute, const PalettePhases& phases);

}  // namespace fraktalas
