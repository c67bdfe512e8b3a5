/*
 * Each edit takes the design by value, changes that copy and returns it, so the caller can compare
 * before and after. The kinds list may be empty while the element is not; edits that touch it
 * first spell it out to the element's length and then tidy it. The two lists must stay in step,
 * index for index.
 */
#include "app/session/element_edits.hpp"

#include <algorithm>

namespace fraktalas {
namespace {

// The kinds as long as the element, so that one of them can be changed or moved with its vector.
void spellOutKinds(Design& design) { design.kinds.resize(design.element.size()); }

// A design whose kinds are all plain keeps none, as a design read from a version 1 file.
Design tidied(Design design) {
  // Mirroring a plain vector twice thus ends with the empty list it began with, not with a list of
  // plain kinds.
  if (!design.hasKinds()) design.kinds.clear();
  return design;
}

}  // namespace

Design withoutVector(Design design, std::size_t vector) {
  if (vector >= design.element.size()) return design;
  spellOutKinds(design);
  const auto at = static_cast<std::ptrdiff_t>(vector);
  design.element.erase(design.element.begin() + at);
  design.kinds.erase(design.kinds.begin() + at);
  return tidied(std::move(design));
}

Design splitVector(Design design, std::size_t vector) {
  if (vector >= design.element.size() || design.element.size() >= maxDesignVectors) return design;
  spellOutKinds(design);
  // A copy, because the slot is overwritten and the insertion may move the whole list.
  const VectorRec v = design.element[vector];
  // Added as doubles, so that the sum is not rounded to float before it is halved.
  const float mx = static_cast<float>((static_cast<double>(v.x1) + v.x2) / 2);
  const float my = static_cast<float>((static_cast<double>(v.y1) + v.y2) / 2);
  // The middle can round onto an end when the ends are neighbouring floats or the same point; one
  // half would then have no length, so nothing is split.
  if ((mx == v.x1 && my == v.y1) || (mx == v.x2 && my == v.y2)) return tidied(std::move(design));
  const auto at = static_cast<std::ptrdiff_t>(vector);
  design.element[vector] = {v.x1, mx, v.y1, my};
  // Splitting vector 1 of 3 puts the halves at 1 and 2 and moves the old vector 2 to 3.
  design.element.insert(design.element.begin() + at + 1, VectorRec{mx, v.x2, my, v.y2});
  design.kinds.insert(design.kinds.begin() + at + 1, design.kinds[vector]);
  return tidied(std::move(design));
}

Design turnedRound(Design design, std::size_t vector) {
  if (vector >= design.element.size()) return design;
  VectorRec& v = design.element[vector];
  // The right side is built whole before it is assigned, so no end is lost. The kind stays at its
  // index.
  v = {v.x2, v.x1, v.y2, v.y1};
  return design;
}

Design toggledMirror(Design design, std::size_t vector) {
  if (vector >= design.element.size()) return design;
  spellOutKinds(design);
  design.kinds[vector].mirrored = !design.kinds[vector].mirrored;
  return tidied(std::move(design));
}

Design nextGrowth(Design design, std::size_t vector) {
  if (vector >= design.element.size()) return design;
  spellOutKinds(design);
  Growth& growth = design.kinds[vector].growth;
  // The order of growthNames is the order of the cycle, and each Growth value needs a row there
  // for the search to find.
  const auto row = std::find_if(growthNames.begin(), growthNames.end(),
                                [&](const GrowthName& name) { return name.growth == growth; });
  growth = (row + 1 == growthNames.end() ? growthNames.begin() : row + 1)->growth;
  return tidied(std::move(design));
}

Design movedEnd(Design design, std::size_t vector, VectorEnd end, float x, float y) {
  if (vector >= design.element.size()) return design;
  VectorRec moved = design.element[vector];
  if (end == VectorEnd::start) {
    moved.x1 = x;
    moved.y1 = y;
  } else {
    moved.x2 = x;
    moved.y2 = y;
  }
  // Tested after the move and before storing, so a vector never loses its length through a drag.
  if (moved.x1 == moved.x2 && moved.y1 == moved.y2) return design;
  design.element[vector] = moved;
  return design;
}

std::string vectorText(const Design& design, std::size_t vector) {
  if (vector >= design.element.size()) return "no vector";
  const VectorKind kind = design.kindOf(vector);
  std::string text = std::to_string(vector + 1) + " of " + std::to_string(design.element.size()) +
                     ": " + std::string(growthName(kind.growth));
  if (kind.mirrored) text += ", mirrored";
  return text;
}

}  // namespace fraktalas
