// Placeholder until this part is built.
#include "ui/menu.hpp"

namespace fraktalas {

void drawMenuPanel(Program&) {}
void drawDropDownMenu(Program&) {}
void handleMenu(Program&, float&, std::string&) {}

}  // namespace fraktalas
