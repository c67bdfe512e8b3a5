// Runs the command of a row of the command table (core/command_table.hpp); codes outside the table
// do nothing. Commands that take the screen over end with the editor screen rebuilt.
#pragma once

#include <string>

#include "core/command_table.hpp"
#include "core/program.hpp"

namespace fraktalas {

// The command whose code the menu gave.
void dispatchCommand(Program& program, const std::string& code);

}  // namespace fraktalas
