// The "Meniu" button, the drop-down menu of six commands and the handling of one input.
#pragma once

#include <string>

#include "core/program.hpp"

namespace fraktalas {

void drawMenuPanel(Program& program);
void drawDropDownMenu(Program& program);
void handleMenu(Program& program, float& buttons, std::string& key);

}  // namespace fraktalas
