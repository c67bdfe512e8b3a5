// The F1 screen of the element editor: every key and what it does, written from the tables
// (key_help.hpp). Any key or click leaves it; the caller then rebuilds the element editor.
#pragma once

#include <string>
#include <vector>

#include "core/program.hpp"

namespace fraktalas {

// Draws the rows (helpScreenLines) and waits for a key or a click.
void showHelpScreen(Program& program, const std::vector<std::string>& rows);

}  // namespace fraktalas
