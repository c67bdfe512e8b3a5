#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/private/replacement.hpp"

namespace fraktalas {

namespace {

void appendFigure(ComputedFigure& figure, const ReplacementResult& result,
                  const ProgramState& state, FigureColours& colours) {
  if (result.drawAsContour) {
    figure.lines.push_back({state.workContour[1], unreplacedColour});
    return;
  }
  const std::span<const int> colour = colours.of(result);
  for (int i = 1; i <= result.finalCount; ++i)
    figure.lines.push_back({state.nextContour[i], colour[static_cast<std::size_t>(i) - 1]});
}

}  // namespace

ComputedFigure computeFigure(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                             std::int16_t iterationCount, std::span<const VectorKind> kinds) {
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
  ComputedFigure figure;
  FigureColours colours;
  const std::atomic<bool> neverStopped{false};
  for (int s = 1; s <= state->startCount; ++s) {
    state->workContour[1] = state->startContour[s];
    const ReplacementResult result =
        computeReplacement(state->element, state->elementKinds,
                           {state->workContour, state->nextContour, state->overflowFlag},
                           state->elementCount, state->iterationCount, neverStopped);
    appendFigure(figure, result, *state, colours);
  }
  figure.overflow = state->overflowFlag != 0;
  return figure;
}

ComputedFigure computeFigure(const ProgramState& state) {
  return computeFigure(state.element.first(state.elementCount),
                       state.startContour.first(state.startCount), state.iterationCount,
                       std::span(state.elementKinds)
                           .subspan(1, static_cast<std::size_t>(std::clamp<int>(
                                           state.elementCount, 0, maxElementVectors))));
}

}  // namespace fraktalas
