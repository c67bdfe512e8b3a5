// Placeholder until this part is built.
#include "ui/rules_pages.hpp"

namespace fraktalas {

void showRules(Program&) {}

}  // namespace fraktalas
