// The replacement iteration: iterationCount passes over the start vector in workContour slot 1,
// each laying a scaled, turned copy of the normalised element on every vector, then the drawing
// of the final contour in colours that follow its sequence.
#pragma once

#include <cstdint>

#include "core/program.hpp"

namespace fraktalas {

// Result of the computation alone (no drawing): how many vectors of nextContour to draw.
struct ReplacementResult {
  std::int16_t finalCount = 0;
  bool drawAsContour = false;  // no pass ran: draw workContour slot 1 in colour 15
  float elementWidth = 0;
};

// Largest minus smallest x over both end points of element slots 1..elementCount (slot 1 seeds
// the extremes even when elementCount is 0).
float elementExtent(const ProgramState& state, std::int16_t elementCount);
// Colour of the figure's vector in the given slot: round(|sin(slot / elementWidth)| x 14 + 1).
int figureColour(int slot, float elementWidth);

// No pass runs when iterationCount <= 0 (the start vector is drawn as it stands) or when the
// element has no x-extent (nothing is drawn).
ReplacementResult computeReplacement(Program& program, std::int16_t elementCount, std::int16_t iterationCount);
void drawReplacement(Program& program, const ReplacementResult& result);
void replaceAndDraw(Program& program, std::int16_t elementCount, std::int16_t iterationCount);

}  // namespace fraktalas
