#include "app/session/editor_screen.hpp"

#include <cmath>

#include "editor/editor_field.hpp"
#include "ui/menu.hpp"

namespace fraktalas {

int kindMarkColour(const VectorKind& kind) {
  switch (kind.growth) {
    case Growth::stays:
      return kindMarkStays;
    case Growth::jumps:
      return kindMarkJumps;
    case Growth::grows:
      break;
  }
  return kindMarkMirrored;
}

namespace {

struct VectorPoint {
  int x = 0, y = 0;
};

// A quarter along the vector.
VectorPoint kindMarkPoint(const VectorRec& v) {
  return {static_cast<int>(std::lround(v.x1 + (double{v.x2} - v.x1) / 4)),
          static_cast<int>(std::lround(v.y1 + (double{v.y2} - v.y1) / 4))};
}

}  // namespace

void redrawEditor(Program& program) {
  program.services.mouseHide();
  program.screen.clearScreen();
  drawMenuPanel(program);
  drawElementGrid(program);
  for (int i = 1; i <= program.state.elementCount; ++i) {
    const VectorRec& v = program.state.element[i];
    drawVectorArrow(program.screen, v.x1, v.y1, v.x2, v.y2);
  }
  // A vector with a kind carries a mark a quarter along it; a plain one none, so that an element
  // without kinds is drawn as it always was.
  for (int i = 1; i <= program.state.elementCount; ++i) {
    const VectorKind kind = program.state.elementKinds[static_cast<std::size_t>(i)];
    if (kind.plain()) continue;
    const VectorPoint at = kindMarkPoint(program.state.element[i]);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        program.screen.setPixel(at.x + dx, at.y + dy, kindMarkColour(kind));
  }
}

}  // namespace fraktalas
