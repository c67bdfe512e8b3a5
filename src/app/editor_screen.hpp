// The element editor's whole screen, rebuilt after every command that takes the screen over: the
// menu panel, the field and the arrows of the element's vectors.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

void redrawEditor(Program& program);

}  // namespace fraktalas
