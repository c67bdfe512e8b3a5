// The figure that computeFigure grows, line by line: each line handed to a sink in drawing order
// as its contour vector's figure is computed, none kept, so that what only counts or measures the
// lines holds one contour vector's figure at a time.
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/private/replacement.hpp"

namespace fraktalas {

// sink(const FigureLine&) for every line; gives the overflow flag that the last figure leaves.
// Up to 50 element and 50 contour vectors; more is std::invalid_argument.
template <class Sink>
bool growLines(std::span<const VectorRec> element, std::span<const VectorRec> contour,
               std::int16_t iterationCount, std::span<const VectorKind> kinds, Sink&& sink) {
  if (element.size() > maxElementVectors || contour.size() > maxElementVectors)
    throw std::invalid_argument("a figure takes at most 50 element and 50 contour vectors");
  auto state = std::make_unique<ProgramState>();
  state->elementCount = state->element.assign(element);
  state->elementKinds = slotKinds<maxElementVectors>(kinds);
  state->startCount = state->startContour.assign(contour);
  state->iterationCount = iterationCount;

  normaliseElement(*state);
  if (state->startCount == 0) {
    state->startCount = 1;
    state->startContour[1] = defaultStartVector;
  }
  FigureColours colours;
  const std::atomic<bool> neverStopped{false};
  for (int s = 1; s <= state->startCount; ++s) {
    state->workContour[1] = state->startContour[s];
    const ReplacementResult result =
        computeReplacement(state->element, state->elementKinds,
                           {state->workContour, state->nextContour, state->overflowFlag},
                           state->elementCount, state->iterationCount, neverStopped);
    if (result.drawAsContour) {
      sink(FigureLine{state->workContour[1], unreplacedColour});
      continue;
    }
    const std::span<const int> colour = colours.of(result);
    for (int i = 1; i <= result.finalCount; ++i)
      sink(FigureLine{state->nextContour[i], colour[static_cast<std::size_t>(i) - 1]});
  }
  return state->overflowFlag != 0;
}

}  // namespace fraktalas
