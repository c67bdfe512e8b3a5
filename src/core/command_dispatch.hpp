// Runs the command that belongs to a five-letter command code; other codes do nothing.
#pragma once

#include <string>

#include "core/program.hpp"

namespace fraktalas {

void dispatchCommand(Program& program, const std::string& code);

}  // namespace fraktalas
