/*
 * Gathers the lines that growLines hands over, in that order, into one figure; the overload for
 * the program state passes on the used slots.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/private/grown_lines.hpp"

namespace fraktalas {

ComputedFigure computeFigure(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                             std::int16_t iterationCount, std::span<const VectorKind> kinds) {
  ComputedFigure figure;
  figure.overflow = growLines(element, contour, iterationCount, kinds,
                              [&](const FigureLine& line) { figure.lines.push_back(line); });
  return figure;
}

ComputedFigure computeFigure(const ProgramState& state) {
  // The kinds are stored from slot 1, so slot 0 is skipped; the clamp keeps a negative count from
  // becoming a huge size_t.
  return computeFigure(state.element.first(state.elementCount),
                       state.startContour.first(state.startCount), state.iterationCount,
                       std::span(state.elementKinds)
                           .subspan(1, static_cast<std::size_t>(std::clamp<int>(
                                           state.elementCount, 0, maxElementVectors))));
}

}  // namespace fraktalas
