// Runs the command that belongs to a five-letter command code; other codes do nothing. Commands
// that take the screen over end with the editor screen rebuilt.
#pragma once

#include <string>

#include "core/program.hpp"

namespace fraktalas {

void dispatchCommand(Program& program, const std::string& code);
// The menu's part of an input cycle: the command that the menu chose, if it was opened, is run.
void handleMenu(Program& program, float& buttons, std::string& key);

}  // namespace fraktalas
