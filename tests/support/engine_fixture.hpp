// Helpers for the engine's tests: setting the element, comparing vectors bit for bit, and an
// independent model of one copy of an element vector laid on a contour vector (complex
// arithmetic in double precision).
#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <vector>

#include "core/program_state.hpp"
#include "platform/bit_copy.hpp"

namespace fraktalas::testing {

inline void setElement(ProgramState& state, const std::vector<VectorRec>& vectors) {
  state.elementCount = static_cast<std::int16_t>(vectors.size());
  for (std::size_t i = 0; i < vectors.size(); ++i)
    state.element[static_cast<int>(i) + 1] = vectors[i];
}

// Equal to the last bit, telling 0 from -0 and comparing NaNs by their bits.
inline bool sameBits(const VectorRec& a, const VectorRec& b) {
  return bitCopy<std::array<std::uint32_t, 4>>(a) == bitCopy<std::array<std::uint32_t, 4>>(b);
}

// The similarity that takes (0, 0) to the start of v and (width, 0) to its end, applied to e.
inline VectorRec modelCopy(const VectorRec& v, const VectorRec& e, double width) {
  const std::complex<double> start(v.x1, v.y1);
  const std::complex<double> direction(double(v.x2) - v.x1, double(v.y2) - v.y1);
  const auto map = [&](float x, float y) {
    return start + std::complex<double>(x, y) * direction / width;
  };
  const std::complex<double> a = map(e.x1, e.y1), b = map(e.x2, e.y2);
  return {float(a.real()), float(b.real()), float(a.imag()), float(b.imag())};
}

// Element of n vectors zigzagging between y = 0 and y = -10 in steps of 20 to the right.
inline std::vector<VectorRec> zigzagElement(int n) {
  std::vector<VectorRec> vectors;
  for (int k = 1; k <= n; ++k)
    vectors.push_back(
        {20.0f * (k - 1), 20.0f * k, (k - 1) % 2 ? -10.0f : 0.0f, k % 2 ? -10.0f : 0.0f});
  return vectors;
}

// 50 vectors whose first and last are exactly as long as the element is wide (100), turned off its
// base: their walks through the passes neither shrink nor grow, so they never settle.
inline std::vector<VectorRec> unsettledElement() {
  std::vector<VectorRec> vectors = {{0, 60, 0, -80}};
  for (int k = 2; k <= 49; ++k)
    vectors.push_back(k % 2 ? VectorRec{100, 60, -80, -80} : VectorRec{60, 100, -80, -80});
  vectors.push_back({60, 0, -80, 0});
  return vectors;
}

}  // namespace fraktalas::testing
