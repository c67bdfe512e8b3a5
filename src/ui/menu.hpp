// The "Meniu" button, the drop-down menu of six commands and the handling of one input.
#pragma once

#include <string>

#include "core/program.hpp"

namespace fraktalas {

void drawMenuPanel(Program& program);
void drawDropDownMenu(Program& program);
// Waits for the release of the input that ended a vector-input pass; when that input was the
// "Meniu" button or the key m, opens the menu for one more input and returns the code it chose
// ("meniu" when it chose nothing). Returns "" when the menu stayed closed.
std::string chooseFromMenu(Program& program, float& buttons, std::string& key);

}  // namespace fraktalas
