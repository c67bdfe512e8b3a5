// The figure grown for a view, without the screen's limits: in double precision, every vector
// replaced while it is longer than one pixel of the view, the copies that cannot reach the view
// left out, and no cut at 5094 vectors, so that detail goes on as deep as the view zooms.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/vector_kind.hpp"
#include "core/vector_rec.hpp"

namespace fraktalas {

// An element vector with what it does (core/vector_kind.hpp): whether its copy is the element
// reflected across the base, and whether it grows, stays or jumps.
struct DeepElementVector {
  VectorRec vector;
  bool mirrored = false;
  Growth kind = Growth::grows;
};

// A rectangle of the design's own coordinates (screen pixels of the 640x480 picture).
struct ViewRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

struct DeepLimits {
  double pixel = 1;                 // the length of one pixel of the view, in design units
  std::optional<int> passes;        // the deepest pass grown; nothing: as deep as the pixels ask
  std::int64_t budget = 8'000'000;  // the most vectors the figure may hold
  // Looked at every few thousand vectors: once it is set the growth throws DeepGrowthStopped.
  const std::atomic<bool>* stop = nullptr;
};

// A growth whose stop was set: nothing of it is kept.
struct DeepGrowthStopped {};

struct DeepLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 0;  // the colour of its slot, as the figure of "Vykdyk" colours it
  int pass = 0;    // the pass that made it; 0 for a contour vector
};

struct DeepFigure {
  std::vector<DeepLine> lines;
  int deepestPass = 0;
  // The budget stopped the growth before every vector in view was a pixel long.
  bool budgetReached = false;
  // Some growing copy is not smaller than its vector: nothing can be left out as out of reach,
  // and only the budget ends the growth.
  bool unbounded = false;
};

// The element with its kinds, as a design holds them (a shorter list leaves the rest plain).
std::vector<DeepElementVector> deepElement(std::span<const VectorRec> element,
                                           std::span<const VectorKind> kinds = {});

// Every contour vector (the default start vector when there is none) grown over the normalised
// element while it is longer than limits.pixel, up to limits.passes; a vector whose copies'
// bounding disc misses the view (widened by a pixel) is left out with all it would become.
DeepFigure growDeepFigure(std::span<const DeepElementVector> element,
                          std::span<const VectorRec> contour, const ViewRect& view,
                          const DeepLimits& limits);

}  // namespace fraktalas
