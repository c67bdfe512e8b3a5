#include "engine/figure_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/private/grown_lines.hpp"

namespace fraktalas {

namespace {

double lengthOf(const VectorRec& v) {
  return std::hypot(static_cast<double>(v.x2) - v.x1, static_cast<double>(v.y2) - v.y1);
}

// sum r^d - 1: falls strictly from (count - 1) at d = 0 while every ratio is below 1.
double moranExcess(std::span<const double> ratios, double d) {
  // A ratio of 0 adds nothing at any d, which also keeps log away from 0.
  double sum = 0;
  for (double r : ratios) sum += r > 0 ? std::exp(d * std::log(r)) : 0.0;
  return sum - 1;
}

// Bisection on [0, hi], where hi = log(count) / -log(largest ratio) makes every term at most
// 1 / count and so the excess at most 0: slow next to Newton, but it cannot leave the bracket.
double solveMoran(std::span<const double> ratios) {
  // Needs at least one ratio and all of them below 1, or the logarithm in the bracket fails. For
  // 0.5 and 0.25 the bracket is [0, 1]; at 0.5 the sum is about 1.207, so low moves up to 0.5.
  const double largest = *std::max_element(ratios.begin(), ratios.end());
  if (largest <= 0) return 0;
  double low = 0;
  double high = std::log(static_cast<double>(ratios.size())) / -std::log(largest);
  for (int step = 0; step < 2000; ++step) {
    const double middle = low + (high - low) / 2;
    // The usual way out: no double is left between the two ends. The step count is only a cap.
    if (middle <= low || middle >= high) break;
    (moranExcess(ratios, middle) > 0 ? low : high) = middle;
  }
  return low + (high - low) / 2;
}

std::int64_t lineCount(const ComputedFigure& figure) {
  return static_cast<std::int64_t>(figure.lines.size());
}

// What figureNumbers takes of a pass's figure, measured as it grows: its lines are not kept.
struct MeasuredFigure {
  std::int64_t vectors = 0;
  bool overflow = false;
  std::optional<FigureBox> box;
  double length = 0;
};

std::int64_t lineCount(const MeasuredFigure& figure) { return figure.vectors; }

void include(std::optional<FigureBox>& box, const VectorRec& v) {
  constexpr double far = std::numeric_limits<double>::infinity();
  if (!box) box = FigureBox{far, far, -far, -far};
  const double x1 = v.x1, x2 = v.x2, y1 = v.y1, y2 = v.y2;
  box->left = std::min({box->left, x1, x2});
  box->right = std::max({box->right, x1, x2});
  box->top = std::min({box->top, y1, y2});
  box->bottom = std::max({box->bottom, y1, y2});
}

MeasuredFigure measuredFigure(std::span<const VectorRec> element,
                              std::span<const VectorRec> contour, std::int16_t iterationCount,
                              std::span<const VectorKind> kinds) {
  MeasuredFigure figure;
  figure.overflow = growLines(element, contour, iterationCount, kinds, [&](const FigureLine& line) {
    ++figure.vectors;
    include(figure.box, line.vector);
    figure.length += lengthOf(line.vector);
  });
  return figure;
}

// The figure of every pass from 0 to last, grown by grow, until its count stops changing, each
// handed to take with the count of the pass before. A pass multiplies each contour vector's count
// by the element's vectors up to the limit, so a count that repeats (one vector, none, no width)
// or a cut one stays so for every later pass. Gives the last pass taken.
template <class Grow, class Take>
int eachChangingPass(int last, Grow&& grow, Take&& take) {
  std::int64_t before = -1;
  for (int pass = 0; pass <= last; ++pass) {
    auto figure = grow(static_cast<std::int16_t>(pass));
    const std::int64_t vectors = lineCount(figure);
    const bool stops = vectors == before || figure.overflow;
    take(pass, std::move(figure), before);
    if (stops) return pass;
    before = vectors;
  }
  return last;
}

// The vectors that `pass` passes make of one contour vector without the limit: each vector that
// grows gives one of every element vector that does not jump, each one that stays itself. Only
// for passes up to the first cut one, whose counts stay far inside 64 bits.
std::int64_t uncutVectors(std::span<const VectorRec> element, std::span<const VectorKind> kinds,
                          int pass) {
  std::int64_t laidGrowing = 0, laidStaying = 0;
  for (std::size_t k = 0; k < element.size(); ++k) {
    const Growth growth = kindAt(kinds, k).growth;
    laidGrowing += growth == Growth::grows;
    laidStaying += growth == Growth::stays;
  }
  std::int64_t growing = 1, staying = 0;
  for (int p = 1; p <= pass; ++p) {
    staying += growing * laidStaying;
    growing *= laidGrowing;
  }
  return growing + staying;
}

// The passes, and the finished figure's count, box and length: from the last pass counted when
// that is the iteration count, so that no pass is grown twice.
void countPasses(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                 std::span<const VectorKind> kinds, FigureNumbers& numbers) {
  std::optional<MeasuredFigure> finished;
  const auto grow = [&](std::int16_t pass) {
    return measuredFigure(element, contour, pass, kinds);
  };
  const auto take = [&](int pass, MeasuredFigure figure, std::int64_t before) {
    if (figure.overflow) {
      numbers.cutPass = pass;
      numbers.wantedAtCut = kinds.empty()
                                ? before * static_cast<std::int64_t>(element.size())
                                : numbers.contourVectors * uncutVectors(element, kinds, pass);
    }
    numbers.passes.push_back({pass, figure.vectors, figure.overflow});
    if (pass == numbers.iterationCount) finished = std::move(figure);
  };
  eachChangingPass(std::max<int>(numbers.iterationCount, 0), grow, take);
  if (!finished) finished = measuredFigure(element, contour, numbers.iterationCount, kinds);
  numbers.drawn = finished->vectors;
  numbers.box = finished->box;
  numbers.totalLength = finished->length;
}

}  // namespace

ElementNumbers elementNumbers(std::span<const VectorRec> element,
                              std::span<const VectorKind> kinds) {
  if (element.size() > maxElementVectors)
    throw std::invalid_argument("an element has at most 50 vectors");
  auto state = std::make_unique<ProgramState>();
  state->elementCount = static_cast<std::int16_t>(element.size());
  for (std::size_t i = 0; i < element.size(); ++i)
    state->element[static_cast<int>(i) + 1] = element[i];
  normaliseElement(*state);

  ElementNumbers numbers;
  if (element.empty()) return numbers;
  numbers.width = elementExtent(state->element, state->elementCount);
  for (std::size_t i = 0; i < element.size(); ++i) {
    ElementRatio vector{element[i], lengthOf(state->element[static_cast<int>(i) + 1]), std::nullopt,
                        kindAt(kinds, i)};
    if (numbers.width > 0) vector.ratio = vector.length / numbers.width;
    numbers.vectors.push_back(vector);
  }
  return numbers;
}

SimilarityDimension similarityDimension(std::span<const double> ratios) {
  using Kind = SimilarityDimension::Kind;
  if (ratios.size() < 2) return {Kind::none, 0};
  if (std::any_of(ratios.begin(), ratios.end(), [](double r) { return !(r < 1); }))
    return {Kind::unbounded, 0};
  return {Kind::value, solveMoran(ratios)};
}

SimilarityDimension similarityDimension(const ElementNumbers& element) {
  std::vector<double> ratios;
  bool withStaying = false;
  for (const ElementRatio& vector : element.vectors) {
    if (!vector.ratio) return {};
    withStaying = withStaying || vector.kind.growth == Growth::stays;
    if (vector.kind.growth == Growth::grows) ratios.push_back(*vector.ratio);
  }
  SimilarityDimension dimension = similarityDimension(ratios);
  dimension.withStaying = withStaying;
  return dimension;
}

std::vector<GrowthStep> figureGrowth(std::span<const VectorRec> element,
                                     std::span<const VectorRec> contour,
                                     std::int16_t iterationCount,
                                     std::span<const VectorKind> kinds) {
  std::vector<GrowthStep> steps;
  const auto take = [&](int pass, ComputedFigure figure, std::int64_t) {
    steps.push_back({static_cast<std::int16_t>(pass), std::move(figure)});
  };
  const auto grow = [&](std::int16_t pass) { return computeFigure(element, contour, pass, kinds); };
  const int last = std::max<int>(iterationCount, 0);
  if (eachChangingPass(last, grow, take) < last)
    steps.push_back({iterationCount, computeFigure(element, contour, iterationCount, kinds)});
  return steps;
}

FigureNumbers figureNumbers(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                            std::int16_t iterationCount, std::span<const VectorKind> kinds) {
  FigureNumbers numbers;
  numbers.iterationCount = iterationCount;
  numbers.contourVectors = contour.empty() ? 1 : static_cast<int>(contour.size());
  // Before the numbers of the element: it refuses too many vectors as computeFigure does.
  countPasses(element, contour, kinds, numbers);
  numbers.element = elementNumbers(element, kinds);
  numbers.dimension = similarityDimension(numbers.element);
  return numbers;
}

}  // namespace fraktalas
