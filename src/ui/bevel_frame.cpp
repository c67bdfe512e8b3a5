/*
 * Layers two nested boxes, then paints the shadow lines over the outer box's bottom and right
 * edges.
 */
#include "ui/bevel_frame.hpp"

namespace fraktalas {

void drawBevelFrame(Screen& screen, float x1, float y1, float x2, float y2) {
  screen.drawBox(x1, y1, x2, y2, 15);
  screen.drawBox(x1 + 1.0, y1 + 1.0, x2 - 1.0, y2 - 1.0, 7);
  screen.drawLine(x1 + 1.0, y2, x2, y2, 8);
  screen.drawLine(x2, y2, x2, y1 + 1.0, 8);
}

}  // namespace fraktalas
