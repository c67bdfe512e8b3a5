// Placeholder until this part is built.
#include "editor/contour_editor.hpp"

namespace fraktalas {

void editStartContour(Program&) {}
void drawStartContour(Program&) {}

}  // namespace fraktalas
