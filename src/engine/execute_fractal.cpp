// Placeholder until this part is built.
#include "engine/execute_fractal.hpp"

namespace fraktalas {

void executeFractal(Program&) {}
void normaliseElement(Program&) {}
void restoreElement(Program&) {}

}  // namespace fraktalas
