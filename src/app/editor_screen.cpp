/*
 * Hides the mouse pointer before any drawing and leaves it hidden; clearing must come first, or it
 * would wipe the new picture.
 */
#include "app/editor_screen.hpp"

#include "editor/editor_field.hpp"
#include "ui/menu.hpp"

namespace fraktalas {

void redrawEditor(Program& program) {
  program.services.mouseHide();
  program.screen.clearScreen();
  drawMenuPanel(program);
  drawElementGrid(program);
  for (int i = 1; i <= program.state.elementCount; ++i) {
    const VectorRec& v = program.state.element[i];
    drawVectorArrow(program.screen, v.x1, v.y1, v.x2, v.y2);
  }
}

}  // namespace fraktalas
