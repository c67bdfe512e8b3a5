// Placeholder until this part is built.
#include "engine/palette_cycling.hpp"

namespace fraktalas {

void cyclePalette(Program&) {}

}  // namespace fraktalas
