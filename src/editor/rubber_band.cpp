// Placeholder until this part is built.
#include "editor/rubber_band.hpp"

namespace fraktalas {

void drawRubberBand(Program&, float, float, float, float, float& bandLength, float) { bandLength = 1; }
void eraseRubberBand(Program&, float) {}

}  // namespace fraktalas
