#include "engine/figure_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace fraktalas {

namespace {

double lengthOf(const VectorRec& v) {
  return std::hypot(static_cast<double>(v.x2) - v.x1, static_cast<double>(v.y2) - v.y1);
}

// sum r^d - 1: falls strictly from (count - 1) at d = 0 while every ratio is below 1.
double moranExcess(std::span<const double> ratios, double d) {
  double sum = 0;
  for (double r : ratios) sum += r > 0 ? std::exp(d * std::log(r)) : 0.0;
  return sum - 1;
}

// Bisection on [0, hi], where hi = log(count) / -log(largest ratio) makes every term at most
// 1 / count and so the excess at most 0: slow next to Newton, but it cannot leave the bracket.
double solveMoran(std::span<const double> ratios) {
  const double largest = *std::max_element(ratios.begin(), ratios.end());
  if (largest <= 0) return 0;
  double low = 0;
  double high = std::log(static_cast<double>(ratios.size())) / -std::log(largest);
  for (int step = 0; step < 2000; ++step) {
    const double middle = low + (high - low) / 2;
    if (middle <= low || middle >= high) break;
    (moranExcess(ratios, middle) > 0 ? low : high) = middle;
  }
  return low + (high - low) / 2;
}

std::int64_t lineCount(const ComputedFigure& figure) {
  return static_cast<std::int64_t>(figure.lines.size());
}

// The figure of every pass from 0 to last until its count stops changing, each handed to take
// with the count of the pass before. A pass multiplies each contour vector's count by the
// element's vectors up to the limit, so a count that repeats (one vector, none, no width) or a
// cut one stays so for every later pass. Gives the last pass taken.
template <class Take>
int eachChangingPass(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                     std::span<const VectorKind> kinds, int last, Take&& take) {
  std::int64_t before = -1;
  for (int pass = 0; pass <= last; ++pass) {
    ComputedFigure figure = computeFigure(element, contour, static_cast<std::int16_t>(pass), kinds);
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

void countPasses(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                 std::span<const VectorKind> kinds, FigureNumbers& numbers) {
  const auto take = [&](int pass, ComputedFigure figure, std::int64_t before) {
    if (figure.overflow) {
      numbers.cutPass = pass;
      numbers.wantedAtCut = kinds.empty()
                                ? before * static_cast<std::int64_t>(element.size())
                                : numbers.contourVectors * uncutVectors(element, kinds, pass);
    }
    numbers.passes.push_back({pass, lineCount(figure), figure.overflow});
  };
  eachChangingPass(element, contour, kinds, std::max<int>(numbers.iterationCount, 0), take);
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

std::optional<FigureBox> figureBox(const ComputedFigure& figure) {
  if (figure.lines.empty()) return std::nullopt;
  constexpr double far = std::numeric_limits<double>::infinity();
  FigureBox box{far, far, -far, -far};
  for (const FigureLine& line : figure.lines) {
    const VectorRec& v = line.vector;
    box.left = std::min({box.left, static_cast<double>(v.x1), static_cast<double>(v.x2)});
    box.right = std::max({box.right, static_cast<double>(v.x1), static_cast<double>(v.x2)});
    box.top = std::min({box.top, static_cast<double>(v.y1), static_cast<double>(v.y2)});
    box.bottom = std::max({box.bottom, static_cast<double>(v.y1), static_cast<double>(v.y2)});
  }
  return box;
}

double totalLength(const ComputedFigure& figure) {
  double total = 0;
  for (const FigureLine& line : figure.lines) total += lengthOf(line.vector);
  return total;
}

std::vector<GrowthStep> figureGrowth(std::span<const VectorRec> element,
                                     std::span<const VectorRec> contour,
                                     std::int16_t iterationCount,
                                     std::span<const VectorKind> kinds) {
  std::vector<GrowthStep> steps;
  const auto take = [&](int pass, ComputedFigure figure, std::int64_t) {
    steps.push_back({static_cast<std::int16_t>(pass), std::move(figure)});
  };
  const int last = std::max<int>(iterationCount, 0);
  if (eachChangingPass(element, contour, kinds, last, take) < last)
    steps.push_back({iterationCount, computeFigure(element, contour, iterationCount, kinds)});
  return steps;
}

FigureNumbers figureNumbers(std::span<const VectorRec> element, std::span<const VectorRec> contour,
                            std::int16_t iterationCount, std::span<const VectorKind> kinds) {
  const ComputedFigure figure = computeFigure(element, contour, iterationCount, kinds);
  FigureNumbers numbers;
  numbers.element = elementNumbers(element, kinds);
  numbers.dimension = similarityDimension(numbers.element);
  numbers.contourVectors = contour.empty() ? 1 : static_cast<int>(contour.size());
  numbers.iterationCount = iterationCount;
  countPasses(element, contour, kinds, numbers);
  numbers.drawn = lineCount(figure);
  numbers.box = figureBox(figure);
  numbers.totalLength = totalLength(figure);
  return numbers;
}

}  // namespace fraktalas
