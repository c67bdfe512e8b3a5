// Placeholder until this part is built.
#include "engine/replacement.hpp"

namespace fraktalas {

ReplacementResult computeReplacement(Program&, std::int16_t, std::int16_t) { return {}; }
void drawReplacement(Program&, const ReplacementResult&) {}
void replaceAndDraw(Program&, std::int16_t, std::int16_t) {}

}  // namespace fraktalas
