// The element editor as the program's main loop: screen cycles of input cycles.
#pragma once

#include "app/design_session.hpp"
#include "core/program.hpp"

namespace fraktalas {

// The session sees every input cycle: it records the changes for undo, sets the title and takes
// the Ctrl chords. Without one, the run has a session of its own with no file.
[[noreturn]] void mainLoop(Program& program, DesignSession& session);
[[noreturn]] void mainLoop(Program& program);

}  // namespace fraktalas
