/*
 * Converts between the shared state's vector slots and a design's plain vectors, always moving the
 * element, the initial contour and the iteration count together.
 */
#include "app/design_state.hpp"

namespace fraktalas {
namespace {

template <std::size_t Capacity>
std::vector<VectorRec> slots(const VectorArray<Capacity>& array, int count) {
  const std::span<const VectorRec> vectors = array.first(count);
  return {vectors.begin(), vectors.end()};
}

}  // namespace

Design designOf(const ProgramState& state) {
  return {slots(state.element, state.elementCount), slots(state.startContour, state.startCount),
          state.iterationCount};
}

void applyDesign(ProgramState& state, const Design& design) {
  // The count comes from what assign returns, not from the size of design.element.
  state.elementCount = state.element.assign(design.element);
  state.startCount = state.startContour.assign(design.contour);
  // The test follows assign, so the replacement count and slot 1 stay as set here.
  if (state.startCount == 0) {  // a file's empty contour: the diagonal that start-up installs
    state.startCount = 1;
    state.startContour[1] = defaultStartVector;
  }
  state.iterationCount = design.iterationCount;
}

}  // namespace fraktalas
