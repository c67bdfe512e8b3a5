// Placeholder until this part is built.
#include "editor/vector_input.hpp"

namespace fraktalas {

void inputVector(Program&, float& buttons, std::string& key, float&, float&, float&, float&, float, float, float& vectorDone) { buttons = 0; key.clear(); vectorDone = 0; }
void showClock(Program&) {}

}  // namespace fraktalas
