// The element editor's whole screen, rebuilt after every command that takes the screen over: the
// menu panel, the field and the arrows of the element's vectors.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

// With it the arrows of the vectors with a kind carry a mark (5 x 5 pixels a quarter along the
// vector) in the colour of their kind.
void redrawEditor(Program& program);

constexpr int kindMarkMirrored = 11, kindMarkStays = 14, kindMarkJumps = 12;
int kindMarkColour(const VectorKind& kind);

}  // namespace fraktalas
