/*
 * Moves the element's leftmost end point to the origin and draws the figure from there. The shift
 * is made in the shared program state, so it has to come before drawContourFigures and be undone
 * after it. The element is back in place before the click is awaited and the palette cycles.
 */
#include <string>

#include "core/place.hpp"
#include "engine/engine.hpp"
#include "engine/private/contour_figures.hpp"
#include "platform/parallel_parts.hpp"

namespace fraktalas {

void normaliseElement(Program& program) { normaliseElement(program.state); }

void normaliseElement(ProgramState& state) {
  float minStartX = state.element[1].x1;
  float minEndX = state.element[1].x2;
  int startSlot = 1, endSlot = 1;
  for (int i = 2; i <= state.elementCount; ++i) {
    if (state.element[i].x1 <= minStartX) {
      minStartX = state.element[i].x1;
      startSlot = i;
    }
    if (state.element[i].x2 <= minEndX) {
      minEndX = state.element[i].x2;
      endSlot = i;
    }
  }
  // A tie goes to the end point, and within each search to the later slot: for (10, 5)-(20, 5) and
  // (20, 5)-(10, 9) both minima are 10, so the shift is (10, 9).
  if (minStartX < minEndX) {
    state.shiftX = minStartX;
    state.shiftY = state.element[startSlot].y1;
  } else {
    state.shiftX = minEndX;
    state.shiftY = state.element[endSlot].y2;
  }
  for (int i = 1; i <= state.elementCount; ++i) {
    VectorRec& e = state.element[i];
    e.x1 = static_cast<double>(e.x1) - state.shiftX;
    e.x2 = static_cast<double>(e.x2) - state.shiftX;
    e.y1 = static_cast<double>(e.y1) - state.shiftY;
    e.y2 = static_cast<double>(e.y2) - state.shiftY;
  }
}

void executeFractal(Program& program) {
  ProgramState& state = program.state;
  Services& services = program.services;
  services.mouseHide();
  // Put back from a copy rather than by shifting back: shifting there and back is exact only for
  // points on the grid, and the element must come back exactly as drawn.
  const auto drawnElement = state.element;
  normaliseElement(program);
  program.screen.clearScreen();
  // Written into the state and not taken out here afterwards, unlike the normalised element.
  if (state.startCount == 0) {
    state.startCount = 1;
    state.startContour[1] = defaultStartVector;
  }
  drawContourFigures(program, usableCores());
  state.element = drawnElement;

  float buttons = 0, x = 0, y = 0;
  std::string key;
  program.showPlace(Place::figure);
  services.waitForClick(buttons, x, y, key);
  cyclePalette(program);
}

}  // namespace fraktalas
