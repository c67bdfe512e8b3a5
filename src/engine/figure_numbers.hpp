// The numbers of a figure, for people who measure it: each element vector's ratio (its copy's
// length over the vector it replaces), the similarity dimension those ratios give, the vectors
// after every pass and where the limit of 5094 cuts them, and the finished figure's bounding box
// and length. Every count comes from the computation of computeFigure, the same as "Vykdyk", each
// pass's lines counted and measured as they grow, not kept.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/engine.hpp"

namespace fraktalas {

// An element vector as stored, its length and its ratio: the length over the element's width,
// which is the scale of its copy against the vector it replaces. No ratio without a width.
struct ElementRatio {
  VectorRec vector;
  double length = 0;
  std::optional<double> ratio;
  VectorKind kind;
};

struct ElementNumbers {
  float width = 0;  // the x-extent of the normalised element, as the replacement takes it
  std::vector<ElementRatio> vectors;
};

// The D that solves sum r_i^D = 1 (Moran's equation) over the ratios of the vectors that grow.
// none: fewer than two such ratios (or a vector without ratio), so nothing is similar to
// anything; unbounded: a ratio of 1 or more, so the copies do not shrink and the figure grows
// without limit. Where vectors stay, the figure holds their segments too: its dimension is
// max(1, D) (figureValue).
struct SimilarityDimension {
  enum class Kind { none, unbounded, value };
  Kind kind = Kind::none;
  double value = 0;
  bool withStaying = false;  // some element vector stays
  double figureValue() const { return std::max(1.0, value); }
};

// The vectors of the figure that "Vykdyk" draws with the iteration count `pass`, over the whole
// contour; cut when the limit of 5094 vectors cut every contour vector's figure at this pass.
struct PassCount {
  int pass = 0;
  std::int64_t vectors = 0;
  bool cut = false;
};

struct FigureBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct FigureNumbers {
  ElementNumbers element;
  SimilarityDimension dimension;
  int contourVectors = 0;  // the initial contour, or 1 for the default start vector
  std::int16_t iterationCount = 0;
  // Pass 0 and on, as far as the count changes: from the last listed pass up to iterationCount
  // every pass has the same count (and is cut when it is).
  std::vector<PassCount> passes;
  std::optional<int> cutPass;    // the first pass that the limit cuts
  std::int64_t wantedAtCut = 0;  // the vectors that pass would have made without the limit
  std::int64_t drawn = 0;        // the vectors of the finished figure
  std::optional<FigureBox> box;  // none for an empty figure
  double totalLength = 0;
};

// kinds as computeFigure takes them.
ElementNumbers elementNumbers(std::span<const VectorRec> element,
                              std::span<const VectorKind> kinds = {});
SimilarityDimension similarityDimension(const ElementNumbers& element);
// Moran's equation over these ratios, each above 0.
SimilarityDimension similarityDimension(std::span<const double> ratios);

// One pass of the growth: the figure that "Vykdyk" draws with the iteration count `pass`.
struct GrowthStep {
  std::int16_t pass = 0;
  ComputedFigure figure;
};

// The growth from the contour (pass 0) to iterationCount: the passes of FigureNumbers::passes,
// one by one up to the first whose count repeats or is cut, then iterationCount itself when it
// lies beyond. From that pass on every pass has the same count (the figure still changes: the
// cut keeps an ever shorter start of the curve), so a count of 32767 gives a dozen steps, not
// 32768.
std::vector<GrowthStep> figureGrowth(std::span<const VectorRec> element,
                                     std::span<const VectorRec> contour,
                                     std::int16_t iterationCount,
                                     std::span<const VectorKind> kinds = {});

// Up to 50 element and 50 contour vectors; more is std::invalid_argument.
FigureNumbers figureNumbers(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                            std::int16_t iterationCount, std::span<const VectorKind> kinds = {});

}  // namespace fraktalas
