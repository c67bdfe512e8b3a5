// "Ar tikrai norite baigti?": the modal quit confirmation and the closing wipe that ends the run.
#pragma once

#include <cstdint>

#include "core/program.hpp"

namespace fraktalas {

void confirmQuit(Program& program);
// One step of the wipe: advances the ring, draws the square at (x, y) and its mirror image (unless
// drawSquares is false), fills the squares of the slot's previous occupant black, stores (x, y).
void closingEffectStep(Program& program, std::int16_t& ringIndex, float x, float y,
                       bool drawSquares);
[[noreturn]] void closingEffect(Program& program);

}  // namespace fraktalas
