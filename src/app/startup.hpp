// Start-up: shared state at its initial values, graphics mode, mouse reset, random seed from the
// clock, the default initial contour; then the main loop, which never returns.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

// Everything up to (not including) the main loop.
void startUp(Program& program);
// startUp, then mainLoop; leaves only by RunEnded.
[[noreturn]] void runProgram(Program& program);

}  // namespace fraktalas
