// The program's random numbers: std::mt19937, each value 24 random bits scaled into [0, 1). The
// same seed gives the same sequence.
#pragma once

#include <cstdint>
#include <random>

namespace fraktalas {

class RandomUnits {
 public:
  explicit RandomUnits(std::uint32_t seed = std::mt19937::default_seed) : generator_(seed) {}

  void seed(std::uint32_t seed) { generator_.seed(seed); }
  float next() { return static_cast<float>(generator_() >> 8) / 16777216.0f; }

 private:
  std::mt19937 generator_;
};

}  // namespace fraktalas
