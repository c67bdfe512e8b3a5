/*
 * Decides before the passes whether they run at all, and afterwards turns their outcome into lines
 * on the screen. beginReplacement starts the ReplacementResult that the passes complete, and
 * drawFigure reads it to choose between the bare contour vector, the figure or nothing. Drawing
 * therefore has to follow the computation that filled both result and arrays.
 */
#include "engine/private/replacement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/private/element_copy.hpp"
#include "platform/private/screen_raster.hpp"

namespace fraktalas {

float elementExtent(const VectorArray<maxElementVectors>& element, std::int16_t elementCount) {
  const VectorRec& first = element[1];
  float minA = first.x1, maxA = first.x1, minB = first.x2, maxB = first.x2;
  for (int i = 1; i <= elementCount; ++i) {
    const VectorRec& e = element[i];
    if (e.x1 <= minA) minA = e.x1;
    if (e.x1 >= maxA) maxA = e.x1;
    if (e.x2 <= minB) minB = e.x2;
    if (e.x2 >= maxB) maxB = e.x2;
  }
  // Starts and ends were ranged apart; merged, starts over -1..2 and ends over 0..5 give -1..5, a
  // width of 6.
  if (minA > minB) minA = minB;
  if (maxA < maxB) maxA = maxB;
  return static_cast<double>(maxA) - minA;
}

int figureColour(int slot, float elementWidth) {
  // The sine's size, 0 to 1, maps to colours 1 to 15: slot 1 at width 10 gives 0.0998 * 14 + 1 =
  // 2.4, so 2.
  return static_cast<int>(
      std::nearbyint(std::fabs(std::sin(slot / static_cast<double>(elementWidth))) * 14 + 1));
}

bool beginReplacement(const VectorArray<maxElementVectors>& element, float& overflowFlag,
                      std::int16_t elementCount, std::int16_t iterationCount,
                      ReplacementResult& result) {
  overflowFlag = 0;
  result = ReplacementResult{};
  result.elementWidth = elementExtent(element, elementCount);
  // Tested before iterationCount, so an empty element draws nothing even when no passes are asked
  // for.
  if (elementCount <= 0) return false;  // nothing to lay, so nothing to draw at any count
  if (iterationCount <= 0) {
    result.drawAsContour = true;
    return false;
  }
  // A NaN width also fails this test; finalCount is then still 0.
  return result.elementWidth > 0;
}

void drawFigure(Screen& screen, const ReplacementResult& result, const VectorRec& contourVector,
                std::span<const VectorRec> figure, std::span<const int> colours) {
  if (result.drawAsContour) {
    screen.drawLine(contourVector.x1, contourVector.y1, contourVector.x2, contourVector.y2,
                    unreplacedColour);
    return;
  }
  const auto count = static_cast<std::size_t>(std::max<int>(result.finalCount, 0));
  screen.drawLines(figure.first(count), colours.first(count));
}

void drawReplacement(Program& program, const ReplacementResult& result) {
  const ProgramState& state = program.state;
  // Slot 1 still holds the start vector if no pass ran; otherwise drawFigure ignores it.
  drawFigure(program.screen, result, state.workContour[1],
             state.nextContour.first(result.finalCount),
             figureColours(result.finalCount, result.elementWidth));
}

void replaceAndDraw(Program& program, std::int16_t elementCount, std::int16_t iterationCount) {
  drawReplacement(program, computeReplacement(program, elementCount, iterationCount));
}

}  // namespace fraktalas
