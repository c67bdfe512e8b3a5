// One directed vector in screen pixels, and the fixed-capacity vector arrays addressed from 1.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace fraktalas {

// Field order matters: both x values first, then both y values.
struct VectorRec {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool operator==(const VectorRec&) const = default;
};

// Slots 1..Capacity; every slot starts at 0 and keeps its last contents past the count.
template <std::size_t Capacity>
class VectorArray {
 public:
  static constexpr int capacity = static_cast<int>(Capacity);

  VectorRec& operator[](int slot) { return slots_[checked(slot)]; }
  const VectorRec& operator[](int slot) const { return slots_[checked(slot)]; }

 private:
  static std::size_t checked(int slot) {
    if (slot < 1 || slot > capacity) throw std::out_of_range("vector slot out of range");
    return static_cast<std::size_t>(slot);
  }
  std::array<VectorRec, Capacity + 1> slots_{};
};

}  // namespace fraktalas
