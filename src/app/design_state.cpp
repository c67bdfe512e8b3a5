#include "app/design_state.hpp"

namespace fraktalas {
namespace {

template <std::size_t Capacity>
std::vector<VectorRec> slots(const VectorArray<Capacity>& array, int count) {
  std::vector<VectorRec> vectors;
  for (int i = 1; i <= count; ++i) vectors.push_back(array[i]);
  return vectors;
}

template <std::size_t Capacity>
std::int16_t fill(VectorArray<Capacity>& array, const std::vector<VectorRec>& vectors) {
  for (std::size_t i = 0; i < vectors.size(); ++i) array[static_cast<int>(i) + 1] = vectors[i];
  return static_cast<std::int16_t>(vectors.size());
}

}  // namespace

Design designOf(const ProgramState& state) {
  return {slots(state.element, state.elementCount), slots(state.startContour, state.startCount),
          state.iterationCount};
}

void applyDesign(ProgramState& state, const Design& design) {
  state.elementCount = fill(state.element, design.element);
  state.startCount = fill(state.startContour, design.contour);
  if (state.startCount == 0) {  // a file's empty contour: the diagonal that start-up installs
    state.startCount = 1;
    state.startContour[1] = defaultStartVector;
  }
  state.iterationCount = design.iterationCount;
}

}  // namespace fraktalas
