// Placeholder until this part is built.
#include "core/startup.hpp"

namespace fraktalas {

void startUp(Program&) {}
[[noreturn]] void runProgram(Program& program) { startUp(program); program.services.endRun(0); }

}  // namespace fraktalas
