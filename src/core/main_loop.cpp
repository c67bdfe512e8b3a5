// Placeholder until this part is built.
#include "core/main_loop.hpp"

namespace fraktalas {

[[noreturn]] void mainLoop(Program& program) { program.services.endRun(0); }

}  // namespace fraktalas
