// What an element vector does in the replacement beyond its place: whether its copy is the
// element reflected across its base, and whether it grows (is replaced by a copy), stays (is kept
// as it is, drawn, in every later pass) or jumps (counts in the element's extent, neither drawn
// nor replaced). A vector of a copy inherits its element vector's growth; it is mirrored when
// exactly one of it and its copy is.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fraktalas {

enum class Growth : std::uint8_t { grows, stays, jumps };

struct VectorKind {
  bool mirrored = false;
  Growth growth = Growth::grows;
  bool operator==(const VectorKind&) const = default;
  bool plain() const { return *this == VectorKind{}; }
};

// The growths by the names that files, the numbers and the strip give them.
struct GrowthName {
  Growth growth;
  std::string_view name;
};
inline constexpr std::array<GrowthName, 3> growthNames{
    {{Growth::grows, "grows"}, {Growth::stays, "stays"}, {Growth::jumps, "jumps"}}};

inline std::string_view growthName(Growth growth) {
  for (const GrowthName& row : growthNames)
    if (row.growth == growth) return row.name;
  return {};
}

inline std::optional<Growth> growthNamed(std::string_view name) {
  for (const GrowthName& row : growthNames)
    if (row.name == name) return row.growth;
  return std::nullopt;
}

// The kinds of element slots 1..Slots (index 0 unused), as the vector arrays address their slots.
template <std::size_t Slots>
using SlotKinds = std::array<VectorKind, Slots + 1>;

// Whether any of slots 1..count has a kind other than the plain one: without, the replacement is
// the one of an element without kinds.
template <std::size_t Size>
bool anyKind(const std::array<VectorKind, Size>& kinds, int count) {
  const int last = std::clamp(count, 0, static_cast<int>(Size) - 1);
  return std::any_of(kinds.begin() + 1, kinds.begin() + 1 + last,
                     [](const VectorKind& k) { return !k.plain(); });
}

// The kinds of a list of element vectors, index i for vector i; a list shorter than the element
// (empty for an element without kinds) leaves the rest plain.
inline VectorKind kindAt(std::span<const VectorKind> kinds, std::size_t index) {
  return index < kinds.size() ? kinds[index] : VectorKind{};
}

template <std::size_t Slots>
SlotKinds<Slots> slotKinds(std::span<const VectorKind> kinds) {
  SlotKinds<Slots> slots{};
  for (std::size_t i = 0; i < kinds.size() && i < Slots; ++i) slots[i + 1] = kinds[i];
  return slots;
}

}  // namespace fraktalas
