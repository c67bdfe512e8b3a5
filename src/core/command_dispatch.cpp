// Placeholder until this part is built.
#include "core/command_dispatch.hpp"

namespace fraktalas {

void dispatchCommand(Program&, const std::string&) {}

}  // namespace fraktalas
