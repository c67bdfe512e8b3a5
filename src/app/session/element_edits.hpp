// The edits of the element's edit mode, on a design: each gives the design after it and the name
// of the change for the undo history. Vectors are counted from 0; a number past the element
// changes nothing.
#pragma once

#include <cstddef>
#include <string>

#include "files/design.hpp"

namespace fraktalas {

enum class VectorEnd { start, end };

Design withoutVector(Design design, std::size_t vector);
// Two vectors meeting at the middle, both of the kind of the one split.
Design splitVector(Design design, std::size_t vector);
// The ends swapped: the copy runs from the other end, on the other side.
Design turnedRound(Design design, std::size_t vector);
Design toggledMirror(Design design, std::size_t vector);
// grows, stays, jumps, grows again.
Design nextGrowth(Design design, std::size_t vector);
// One end moved to (x, y); refused (the design as it was) where both ends would meet.
Design movedEnd(Design design, std::size_t vector, VectorEnd end, float x, float y);

// "3 of 7: grows, mirrored": the picked vector, for the strip.
std::string vectorText(const Design& design, std::size_t vector);

}  // namespace fraktalas
