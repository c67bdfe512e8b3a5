// Placeholder until this part is built.
#include "engine/vector_geometry.hpp"

namespace fraktalas {

void vectorLength(float, float, float, float, float& length) { length = 0; }
void rotationBetween(float, float, float, float, float, float, float, float, float& c, float& s) { c = 1; s = 0; }
void rotatePoint(float x, float y, float, float, float& p, float& q) { p = x; q = y; }

}  // namespace fraktalas
