// Placeholder until this part is built.
#include "editor/editor_field.hpp"

namespace fraktalas {

void drawBevelFrame(Screen&, float, float, float, float) {}
void drawElementGrid(Program&) {}
void drawThickLine(Screen&, float, float, float, float, float) {}
void drawVectorArrow(Screen&, float, float, float, float) {}
void redrawEditor(Program&) {}

}  // namespace fraktalas
