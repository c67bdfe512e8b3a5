// The bits of one trivially copyable value read as another of the same size (what a float's
// bits are, whether two vectors are the same bit for bit), by memcpy so that every standard
// library the program is built with has it.
#pragma once

#include <cstring>
#include <type_traits>

namespace fraktalas {

template <class To, class From>
To bitCopy(const From& from) {
  static_assert(sizeof(To) == sizeof(From), "bitCopy needs types of one size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  static_assert(std::is_trivially_default_constructible_v<To>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace fraktalas
