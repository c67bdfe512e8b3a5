// Placeholder until this part is built.
#include "editor/grid_snapping.hpp"

namespace fraktalas {

void snapToCell(float, float&, float&) {}
void cellIndex(float, float, float, float& column, float& row) { column = 0; row = 0; }

}  // namespace fraktalas
