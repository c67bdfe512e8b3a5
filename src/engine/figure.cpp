#include <algorithm>
#include <memory>
#include <stdexcept>
#include <atomic>

#include "engine/engine.hpp"
#include "engine/private/replacement.hpp"

namespace fraktalas {

namespace {

template <std::size_t Capacity>
std::int16_t fill(VectorArray<Capacity>& slots, std::span<const VectorRec> vectors) {
  for (std::size_t i = 0; i < vectors.size(); ++i) slots[static_cast<int>(i) + 1] = vectors[i];
  return static_cast<std::int16_t>(vectors.size());
}

void appendFigure(ComputedFigure& figure, const ReplacementResult& result, const ProgramState& state,
                  std::vector<int>& colours) {
  if (result.drawAsContour) {
    figure.lines.push_back({state.workContour[1], 15});
    return;
  }
  if (colours.size() != static_cast<std::size_t>(result.finalCount))
    colours = figureColours(result.finalCount, result.elementWidth);
  for (int i = 1; i <= result.finalCount; ++i)
    figure.lines.push_back({state.nextContour[i], colours[static_cast<std::size_t>(i) - 1]});
}

}  // namespace

ComputedFigure computeFigure(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                             std::int16_t iterationCount) {
  if (element.size() > maxElementVectors || contour.size() > maxElementVectors)
    throw std::invalid_argument("a figure takes at most 50 element and 50 contour vectors");
  auto state = std::make_unique<ProgramState>();
  state->elementCount = fill(state->element, element);
  state->startCount = fill(state->startContour, contour);
  state->iterationCount = iterationCount;

  normaliseElement(*state);
  if (state->startCount == 0) {
    state->startCount = 1;
    state->startContour[1] = defaultStartVector;
  }
  ComputedFigure figure;
  std::vector<int> colours;
  const std::atomic<bool> neverStopped{false};
  for (int s = 1; s <= state->startCount; ++s) {
    state->workContour[1] = state->startContour[s];
    const ReplacementResult result =
        computeReplacement(state->element, {state->workContour, state->nextContour, state->overflowFlag},
                           state->elementCount, state->iterationCount, neverStopped);
    appendFigure(figure, result, *state, colours);
  }
  figure.overflow = state->overflowFlag != 0;
  return figure;
}

ComputedFigure computeFigure(const ProgramState& state) {
  const auto slots = [](const auto& array, std::int16_t count) {
    return std::span<const VectorRec>(&array[1], static_cast<std::size_t>(std::max<std::int16_t>(count, 0)));
  };
  return computeFigure(slots(state.element, state.elementCount), slots(state.startContour, state.startCount),
                       state.iterationCount);
}

}  // namespace fraktalas
