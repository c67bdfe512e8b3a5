// Start-up: shared state at its initial values, graphics mode, mouse reset, random seed from the
// clock, the default initial contour; then the main loop, which never returns.
#pragma once

#include "app/session/design_session.hpp"
#include "core/program.hpp"

namespace fraktalas {

// Everything up to (not including) the main loop.
void startUp(Program& program);
// startUp, the session's design, then mainLoop; leaves only by RunEnded (or an error). The session
// keeps an unsaved design however the run ends; a default session is a new design with no file.
[[noreturn]] void runProgram(Program& program, DesignSession& session);

}  // namespace fraktalas
