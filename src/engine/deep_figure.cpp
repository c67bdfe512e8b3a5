#include "engine/deep_figure.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/engine.hpp"

namespace fraktalas {

namespace {

// A vector of a pass still to be looked at, with what it inherits.
struct DeepNode {
  double x1, y1, x2, y2;
  double slot;  // its place in its pass's sequence, from 1, as "Vykdyk" numbers a pass
  bool mirrored;
  Growth kind;
  int contour;  // the contour vector it grew from, from 0
};

// Where a drawn vector stands in the order of drawing: its contour vector's figure, then its
// place along that figure (its slot's share of the pass).
struct DrawnOrder {
  int contour;
  double along;
  bool operator<(const DrawnOrder& other) const {
    return contour != other.contour ? contour < other.contour : along < other.along;
  }
};

// The element normalised as "Vykdyk" normalises it, in double precision from there on.
struct DeepElement {
  std::vector<DeepElementVector> vectors;
  double width = 0;
  // Every point that a vector's copies and all they become can reach lies within reach times the
  // vector's length of its middle; infinite when a growing copy does not shrink.
  double reach = 0;
};

double squaredDistance(double x1, double y1, double x2, double y2) {
  return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}
double distance(double x1, double y1, double x2, double y2) {
  return std::sqrt(squaredDistance(x1, y1, x2, y2));
}

// In units of the base (0, 0) to (width, 0), around its middle: a copy laid on a vector reaches
// as far as the points it draws and, for each growing vector k of ratio r_k < 1, as far as k's
// middle plus reach r_k; reach = |m_k - c| / (1 - r_k) satisfies both for every k. A half keeps
// the vector itself inside, which is drawn as it stands once it is short enough.
double reachOf(std::span<const DeepElementVector> vectors, double width) {
  const double cx = width / 2;
  double reach = 0.5;
  for (const DeepElementVector& e : vectors) {
    const VectorRec& v = e.vector;
    if (e.kind == Growth::jumps) continue;
    if (e.kind == Growth::stays) {
      reach = std::max(
          {reach, distance(cx, 0, v.x1, v.y1) / width, distance(cx, 0, v.x2, v.y2) / width});
      continue;
    }
    const double ratio = distance(v.x1, v.y1, v.x2, v.y2) / width;
    if (!(ratio < 1)) return std::numeric_limits<double>::infinity();
    const double middle = distance(cx, 0, (double{v.x1} + v.x2) / 2, (double{v.y1} + v.y2) / 2);
    reach = std::max(reach, middle / width / (1 - ratio));
  }
  return reach;
}

DeepElement normalised(std::span<const DeepElementVector> element) {
  auto state = std::make_unique<ProgramState>();
  for (const DeepElementVector& e : element) state->element[++state->elementCount] = e.vector;
  normaliseElement(*state);
  DeepElement normal;
  normal.vectors.assign(element.begin(), element.end());
  for (std::size_t i = 0; i < normal.vectors.size(); ++i)
    normal.vectors[i].vector = state->element[static_cast<int>(i) + 1];
  normal.width = elementExtent(state->element, state->elementCount);
  normal.reach = reachOf(normal.vectors, normal.width);
  return normal;
}

// The colour of a slot as figureColour gives it, for slots past the range of an int too.
int slotColour(double slot, double width) {
  return static_cast<int>(std::nearbyint(std::fabs(std::sin(slot / width)) * 14 + 1));
}

class DeepGrowth {
 public:
  DeepGrowth(const DeepElement& element, const ViewRect& view, const DeepLimits& limits)
      : element_(element), limits_(limits) {
    const double pad = limits.pixel;
    view_ = {view.left - pad, view.top - pad, view.right + pad, view.bottom + pad};
    figure_.unbounded = !std::isfinite(element.reach);
    reachSquared_ = element.reach * element.reach;
    pixelSquared_ = limits.pixel * limits.pixel;
  }

  DeepFigure grow(std::vector<DeepNode> level) {
    std::vector<Fate> fates;
    for (int pass = 0; !level.empty(); ++pass) {
      figure_.deepestPass = pass;
      const bool last = limits_.passes && pass >= *limits_.passes;
      fates.resize(level.size());
      std::int64_t growing = 0;
      for (std::size_t i = 0; i < level.size(); ++i) {
        if (i % stopCheckInterval == 0) checkStop();
        fates[i] = fateOf(level[i], last);
        growing += fates[i] == Fate::grow;
      }
      const auto produced = static_cast<std::int64_t>(element_.vectors.size()) * growing;
      const bool overBudget =
          static_cast<std::int64_t>(figure_.lines.size()) + produced > limits_.budget;
      if (overBudget) figure_.budgetReached = true;
      std::vector<DeepNode> next;
      if (!overBudget) next.reserve(static_cast<std::size_t>(produced));
      for (std::size_t i = 0; i < level.size(); ++i) {
        if (i % stopCheckInterval == 0) checkStop();
        if (fates[i] == Fate::grow && !overBudget) {
          layCopy(level[i], next);
        } else if (fates[i] != Fate::leaveOut) {
          draw(level[i], pass);
        }
      }
      if (overBudget) break;
      level = std::move(next);
    }
    return inDrawingOrder();
  }

 private:
  static constexpr std::size_t stopCheckInterval = 4096;

  void checkStop() const {
    if (limits_.stop && limits_.stop->load(std::memory_order_relaxed)) throw DeepGrowthStopped{};
  }

  enum class Fate : std::uint8_t { leaveOut, draw, grow };

  // What becomes of a vector in this pass: left out when it is not drawn or cannot reach the
  // view, replaced while it grows and is longer than a pixel, otherwise drawn as it stands.
  Fate fateOf(const DeepNode& node, bool lastPass) const {
    if (node.kind == Growth::jumps || !inReach(node)) return Fate::leaveOut;
    if (lastPass || node.kind == Growth::stays || !(squaredLength(node) > pixelSquared_))
      return Fate::draw;
    return Fate::grow;
  }

  static double squaredLength(const DeepNode& n) { return squaredDistance(n.x1, n.y1, n.x2, n.y2); }

  // Whether the disc that holds all the vector may become meets the view.
  bool inReach(const DeepNode& n) const {
    if (figure_.unbounded) return true;
    const double cx = (n.x1 + n.x2) / 2, cy = (n.y1 + n.y2) / 2;
    const double dx = std::max({view_.left - cx, 0.0, cx - view_.right});
    const double dy = std::max({view_.top - cy, 0.0, cy - view_.bottom});
    return dx * dx + dy * dy <= reachSquared_ * squaredLength(n);
  }

  // The element laid onto the vector: its base from (0, 0) to (width, 0) onto the vector's start
  // and end, turned without reflection, or reflected across the base when the vector is
  // mirrored; each copy inherits its element vector's kind, mirrored when exactly one of the two
  // is.
  void layCopy(const DeepNode& n, std::vector<DeepNode>& next) const {
    const double w = element_.width, dx = n.x2 - n.x1, dy = n.y2 - n.y1;
    const double count = static_cast<double>(element_.vectors.size());
    double k = 0;
    for (const DeepElementVector& e : element_.vectors) {
      ++k;
      const VectorRec& v = e.vector;
      const double ey1 = n.mirrored ? -double{v.y1} : v.y1;
      const double ey2 = n.mirrored ? -double{v.y2} : v.y2;
      next.push_back({n.x1 + (v.x1 * dx - ey1 * dy) / w, n.y1 + (v.x1 * dy + ey1 * dx) / w,
                      n.x1 + (v.x2 * dx - ey2 * dy) / w, n.y1 + (v.x2 * dy + ey2 * dx) / w,
                      (n.slot - 1) * count + k, n.mirrored != e.mirrored, e.kind, n.contour});
    }
  }

  void draw(const DeepNode& n, int pass) {
    const int colour = pass == 0 ? 15 : slotColour(n.slot, element_.width);
    figure_.lines.push_back({n.x1, n.y1, n.x2, n.y2, colour, pass});
    const double count = static_cast<double>(element_.vectors.size());
    order_.push_back({n.contour, (n.slot - 1) / std::pow(count, pass)});
  }

  // The lines as "Vykdyk" would draw them: contour vector by contour vector, each figure along
  // its sequence, so that a later vector covers an earlier one where they cross.
  DeepFigure inDrawingOrder() {
    if (std::is_sorted(order_.begin(), order_.end())) return std::move(figure_);
    std::vector<std::size_t> index(figure_.lines.size());
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
    std::stable_sort(index.begin(), index.end(),
                     [&](std::size_t a, std::size_t b) { return order_[a] < order_[b]; });
    std::vector<DeepLine> lines;
    lines.reserve(index.size());
    for (std::size_t i : index) lines.push_back(figure_.lines[i]);
    figure_.lines = std::move(lines);
    return std::move(figure_);
  }

  const DeepElement& element_;
  DeepLimits limits_;
  ViewRect view_;
  double reachSquared_ = 0, pixelSquared_ = 0;
  DeepFigure figure_;
  std::vector<DrawnOrder> order_;
};

}  // namespace

std::vector<DeepElementVector> deepElement(std::span<const VectorRec> element,
                                           std::span<const VectorKind> kinds) {
  std::vector<DeepElementVector> vectors;
  for (std::size_t i = 0; i < element.size(); ++i) {
    const VectorKind kind = kindAt(kinds, i);
    vectors.push_back({element[i], kind.mirrored, kind.growth});
  }
  return vectors;
}

DeepFigure growDeepFigure(std::span<const DeepElementVector> element,
                          std::span<const VectorRec> contour, const ViewRect& view,
                          const DeepLimits& limits) {
  if (element.size() > maxElementVectors || contour.size() > maxElementVectors)
    throw std::invalid_argument("a figure takes at most 50 element and 50 contour vectors");
  if (element.empty()) return {};
  const DeepElement normal = normalised(element);
  const bool noPass = limits.passes && *limits.passes <= 0;
  if (!noPass && !(normal.width > 0)) return {};
  const VectorRec start[] = {defaultStartVector};
  std::vector<DeepNode> level;
  for (const VectorRec& c : contour.empty() ? std::span<const VectorRec>(start) : contour) {
    const int index = static_cast<int>(level.size());
    level.push_back({c.x1, c.y1, c.x2, c.y2, 1, false, Growth::grows, index});
  }
  return DeepGrowth(normal, view, limits).grow(std::move(level));
}

}  // namespace fraktalas
