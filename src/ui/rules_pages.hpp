// "Taisykles": the rules as coloured text, the iteration count, the vector-limit warning and the
// input of a new count.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

void showRules(Program& program);

}  // namespace fraktalas
