// Placeholder until this part is built.
#include "ui/button_table.hpp"

namespace fraktalas {

void setButton(ButtonTable&, float, float, float, float, const std::string&, const std::string&, std::int16_t) {}
void lookUpCommand(const ButtonTable&, float, float, const std::string&, std::string&) {}

}  // namespace fraktalas
