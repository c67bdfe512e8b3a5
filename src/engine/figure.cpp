#include "engine/engine.hpp"
#include "engine/private/grown_lines.hpp"

namespace fraktalas {

ComputedFigure computeFigure(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                             std::int16_t iterationCount) {
  ComputedFigure figure;
  figure.overflow = growLines(element, contour, iterationCount,
                              [&](const FigureLine& line) { figure.lines.push_back(line); });
  return figure;
}

ComputedFigure computeFigure(const ProgramState& state) {
  return computeFigure(state.element.first(state.elementCount),
                       state.startContour.first(state.startCount), state.iterationCount);
}

}  // namespace fraktalas
