// The replacement iteration: iterationCount passes over the start vector in workContour slot 1,
// each laying a scaled, turned copy of the normalised element on every vector, then the drawing
// of the final contour in colours that follow its sequence.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "core/program.hpp"
#include "engine/engine.hpp"

namespace fraktalas {

// Result of the computation alone (no drawing): how many vectors of nextContour to draw.
struct ReplacementResult {
  std::int16_t finalCount = 0;
  bool drawAsContour = false;  // no pass ran: draw workContour slot 1 in colour 15
  float elementWidth = 0;
  // What the computation did, for judging what a figure costs: vectors laid in the passes it
  // computed in full, and steps of the walks through the passes it did not.
  std::int32_t laidVectors = 0;
  std::int32_t walkSteps = 0;
};

// Clears overflowFlag and measures the element. False when no pass is to run: an empty element
// (nothing is drawn), iterationCount <= 0 (the start vector is drawn as it stands) or an element
// without x-extent (nothing is drawn).
bool beginReplacement(const VectorArray<maxElementVectors>& element, float& overflowFlag,
                      std::int16_t elementCount, std::int16_t iterationCount,
                      ReplacementResult& result);

// The arrays that one computation writes: the program's own, or a worker thread's scratch.
struct ContourArrays {
  VectorArray<maxContourVectors>& workContour;
  VectorArray<maxContourVectors>& nextContour;
  float& overflowFlag;
};

// Thrown by the computation on a worker's arrays once its stop has been requested.
struct ReplacementStopped {};

// The passes, computing only the products that survive into the final contour: the same
// nextContour and workContour (slots 1 to finalCount), counts and overflowFlag as computing every
// product of every pass (the tests' reference),
// at a cost that grows with the size of the result and the number of passes, not their product.
// With finalIntoWork false the final pass is not copied into workContour, which keeps what the
// last pass read: for the figures of one run before the last, whose slots the next overwrites.
ReplacementResult computeReplacement(Program& program, std::int16_t elementCount,
                                     std::int16_t iterationCount, bool finalIntoWork = true);
// An element with kinds (any of slots 1..elementCount of state.elementKinds, or of `kinds`, not
// plain) is computed by computeKindsReplacement instead.
// The same computation on other arrays, for a worker thread: it calls no services and looks at
// `stop` every few microseconds of work instead, throwing ReplacementStopped when it is set. The
// final pass stays in nextContour alone.
ReplacementResult computeReplacement(const VectorArray<maxElementVectors>& element,
                                     const ElementKinds& kinds, ContourArrays arrays,
                                     std::int16_t elementCount, std::int16_t iterationCount,
                                     const std::atomic<bool>& stop);
// Both of them for an element with kinds (replacement_kinds.cpp), which the two above hand over
// to; an element without kinds never comes here.
ReplacementResult computeKindsReplacement(Program& program, std::int16_t elementCount,
                                          std::int16_t iterationCount, bool finalIntoWork);
ReplacementResult computeKindsReplacement(const VectorArray<maxElementVectors>& element,
                                          const ElementKinds& kinds, ContourArrays arrays,
                                          std::int16_t elementCount, std::int16_t iterationCount,
                                          const std::atomic<bool>& stop);
// The colours of figure slots 1..count, slot i at index i - 1: figureColour of every slot, worked
// out once for each run of one colour (figure_colours.cpp).
std::vector<int> figureColours(int count, float elementWidth);
// The colour of a contour vector that no pass replaced, drawn as it stands.
constexpr int unreplacedColour = 15;
// The colours of the figures of one run, one after another, worked out again only when the number
// of vectors changes: every figure of one run has the same element, so the same width.
class FigureColours {
 public:
  std::span<const int> of(const ReplacementResult& result) {
    if (colours_.size() != static_cast<std::size_t>(result.finalCount))
      colours_ = figureColours(result.finalCount, result.elementWidth);
    return colours_;
  }

 private:
  std::vector<int> colours_;
};
// Draws a computed figure: the contour vector in unreplacedColour when no pass ran, otherwise the
// figure's vectors (slots 1..finalCount, slot i at index i - 1) in slot order, each in the colour
// of its slot.
void drawFigure(Screen& screen, const ReplacementResult& result, const VectorRec& contourVector,
                std::span<const VectorRec> figure, std::span<const int> colours);
void drawReplacement(Program& program, const ReplacementResult& result);

}  // namespace fraktalas
