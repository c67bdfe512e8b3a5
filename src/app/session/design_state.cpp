/*
 * Copies a design out of the shared state and back into it. The state counts its vector slots from
 * 1 while a Design counts its lists from 0, so both directions shift by one. The counts must be
 * set along with the slots, because designOf reads only as far as they say.
 */
#include "app/session/design_state.hpp"

namespace fraktalas {
namespace {

template <std::size_t Capacity>
std::vector<VectorRec> slots(const VectorArray<Capacity>& array, int count) {
  const std::span<const VectorRec> vectors = array.first(count);
  return {vectors.begin(), vectors.end()};
}

}  // namespace

Design designOf(const ProgramState& state) {
  Design design{slots(state.element, state.elementCount),
                slots(state.startContour, state.startCount),
                state.iterationCount,
                {}};
  if (anyKind(state.elementKinds, state.elementCount)) {
    // With a count of 3, slots 1 to 3 become kinds 0 to 2.
    const auto first = state.elementKinds.begin() + 1;
    design.kinds.assign(first, first + state.elementCount);
  }
  return design;
}

void applyDesign(ProgramState& state, const Design& design) {
  state.elementCount = state.element.assign(design.element);
  state.elementKinds = slotKinds<maxElementVectors>(design.kinds);
  state.startCount = state.startContour.assign(design.contour);
  if (state.startCount == 0) {  // a file's empty contour: the diagonal that start-up installs
    state.startCount = 1;
    state.startContour[1] = defaultStartVector;
  }
  state.iterationCount = design.iterationCount;
}

}  // namespace fraktalas
