// One directed vector in screen pixels, and the fixed-capacity vector arrays addressed from 1.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace fraktalas {

// Field order matters: both x values first, then both y values.
struct VectorRec {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool operator==(const VectorRec&) const = default;
};

// Slots 1..Capacity; every slot starts at 0 and keeps its last contents past the count. The
// slots are allocated at the first access that may change them: a run that never uses a large
// array never touches its memory.
template <std::size_t Capacity>
class VectorArray {
 public:
  static constexpr int capacity = static_cast<int>(Capacity);

  VectorArray() = default;
  VectorArray(const VectorArray& other) { *this = other; }
  VectorArray& operator=(const VectorArray& other) {
    if (this == &other) return *this;
    if (!other.slots_) {
      slots_.reset();
    } else {
      if (!slots_) slots_ = std::make_unique<Slots>();
      *slots_ = *other.slots_;
    }
    return *this;
  }

  VectorRec& operator[](int slot) {
    const std::size_t index = checked(slot);
    if (!slots_) slots_ = std::make_unique<Slots>();
    return (*slots_)[index];
  }
  const VectorRec& operator[](int slot) const {
    static constexpr VectorRec unused{};
    const std::size_t index = checked(slot);
    return slots_ ? (*slots_)[index] : unused;
  }

 private:
  using Slots = std::array<VectorRec, Capacity + 1>;

  static std::size_t checked(int slot) {
    if (slot < 1 || slot > capacity) throw std::out_of_range("vector slot out of range");
    return static_cast<std::size_t>(slot);
  }
  std::unique_ptr<Slots> slots_;
};

}  // namespace fraktalas
