// The element editor as the program's main loop: screen cycles of input cycles.
#pragma once

#include <string>

#include "app/session/design_session.hpp"
#include "core/program.hpp"

namespace fraktalas {

// The session sees every input cycle: it records the changes for undo, sets the title and takes
// the Ctrl chords.
[[noreturn]] void mainLoop(Program& program, DesignSession& session);

// The menu's part of an input cycle: the command that the menu chose, if it was opened, is run,
// with the session told which.
void runMenu(Program& program, DesignSession& session, float& buttons, std::string& key);

}  // namespace fraktalas
