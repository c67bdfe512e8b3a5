// One directed vector in screen pixels, and the fixed-capacity vector arrays addressed from 1.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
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

  // Slots 1..count, count taken into 0..capacity.
  std::span<const VectorRec> first(int count) const {
    static const Slots unused{};
    const Slots& slots = slots_ ? *slots_ : unused;
    return std::span<const VectorRec>(slots).subspan(
        1, static_cast<std::size_t>(std::clamp(count, 0, capacity)));
  }
  // The vectors into slots 1.. on (at most capacity of them, or std::out_of_range); gives their
  // count.
  std::int16_t assign(std::span<const VectorRec> vectors) {
    for (std::size_t i = 0; i < vectors.size(); ++i) (*this)[static_cast<int>(i) + 1] = vectors[i];
    return static_cast<std::int16_t>(vectors.size());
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
