// The element editor as the program's main loop: screen cycles of input cycles.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

[[noreturn]] void mainLoop(Program& program);

}  // namespace fraktalas
