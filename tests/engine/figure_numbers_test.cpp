/*
 * Checks the numbers reported about an element and its figure against closed forms and against
 * figures computed afresh. elementNumbers turns vectors into lengths and ratios to the element's
 * width, and similarityDimension finds the D at which the ratios raised to D add up to 1.
 * figureNumbers follows the vector count from pass to pass up to the limit and measures the box
 * and the total length, while figureGrowth gives the figure itself at each step. An empty contour
 * counts as one vector.
 */
#include "engine/figure_numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/engine_fixture.hpp"

namespace fraktalas {
namespace {

using Kind = SimilarityDimension::Kind;
using testing::zigzagElement;

// VectorRec is {x1, x2, y1, y2}. The Koch element's apex is off the grid: 250 - 60 sqrt(3) as the
// nearest float, so that its four ratios are 1/3 to within a float.
constexpr float kochApex = 146.07695f;
// Four vectors of length 120 over a width of 360 (x from 50 to 410). The sloped ones run 60 across
// and 60 sqrt(3) up or down.
const std::vector<VectorRec> exactKoch = {{50, 170, 250, 250},
                                          {170, 230, 250, kochApex},
                                          {230, 290, kochApex, 250},
                                          {290, 410, 250, 250}};

// dimension is compared only for Kind::value; in the other cases its 0 is a filler.
struct DimensionCase {
  const char* name;
  std::vector<VectorRec> element;
  Kind kind;
  double dimension;
};

// With n equal ratios r the equation n * r^D = 1 gives D = log n / log(1/r). Both dragon and Levy
// C have two vectors of ratio 1/sqrt(2), hence 2. The Cantor gap counts towards the width, so 10
// of 30 is 1/3. A single vector gives Kind::none even though its length, about 63.2, exceeds its
// width of 60.
TEST(FigureNumbers, SimilarityDimensionMeetsTheClosedForms) {
  const double goldenRatio = (1 + std::sqrt(5.0)) / 2;
  const DimensionCase cases[] = {
      {"exact Koch", exactKoch, Kind::value, std::log(4.0) / std::log(3.0)},
      {"Heighway dragon", {{110, 230, 290, 170}, {350, 230, 290, 170}}, Kind::value, 2},
      {"Levy C", {{110, 230, 290, 170}, {230, 350, 170, 290}}, Kind::value, 2},
      {"Cantor, two thirds taken away",
       {{0, 10, 0, 0}, {20, 30, 0, 0}},
       Kind::value,
       std::log(2.0) / std::log(3.0)},
      {"ratios 1/2 and 1/4",
       {{0, 20, 0, 0}, {30, 40, 0, 0}},
       Kind::value,
       std::log(goldenRatio) / std::log(2.0)},
      {"a ratio of 1", {{0, 100, 0, 0}, {0, 50, 0, -50}}, Kind::unbounded, 0},
      {"a ratio above 1", {{0, 20, 0, -80}, {20, 40, -80, 0}}, Kind::unbounded, 0},
      {"one vector", {{0, 60, 0, -20}}, Kind::none, 0},
      {"no width", {{50, 50, 0, 100}, {50, 50, 100, 200}}, Kind::none, 0},
      {"empty", {}, Kind::none, 0},
  };
  for (const DimensionCase& c : cases) {
    const SimilarityDimension d = similarityDimension(elementNumbers(c.element));
    EXPECT_EQ(d.kind, c.kind) << c.name;
    if (c.kind == Kind::value) {
      EXPECT_NEAR(d.value, c.dimension, 1e-7) << c.name;
    }
  }
}

// Only the vectors that grow enter Moran's equation: the tree's trunk (0 to 40 of a width of 120)
// stays, its two branches of 1/2 and 1/4 and a jump do not change the figure's similarity; the
// trunk makes the figure's dimension 1 where D is below it.
TEST(FigureNumbers, DimensionOverTheVectorsThatGrow) {
  const double goldenRatio = (1 + std::sqrt(5.0)) / 2;
  const std::vector<VectorRec> element = {
      {0, 40, 0, 0}, {40, 100, 0, 0}, {40, 70, 0, 0}, {100, 120, 0, 0}};
  // A default VectorKind counts as growing. The true flag on the third entry leaves its ratio of
  // 30/120 as it is.
  const std::vector<VectorKind> kinds = {
      {false, Growth::stays}, {}, {true, Growth::grows}, {false, Growth::jumps}};
  const SimilarityDimension d = similarityDimension(elementNumbers(element, kinds));
  ASSERT_EQ(d.kind, Kind::value);
  // Ratios 1/2 and 1/4: r^D + r^2D = 1 with r^D = 1/golden ratio.
  EXPECT_NEAR(d.value, std::log(goldenRatio) / std::log(2.0), 1e-9);
  EXPECT_TRUE(d.withStaying);
  // D is about 0.694 here, below the 1 of a straight trunk, so figureValue gives the larger of the
  // two.
  EXPECT_EQ(d.figureValue(), 1.0);

  // Without the trunk staying, its ratio of 1/3 joins them: 2^-D + 4^-D + 3^-D = 1.
  const SimilarityDimension all = similarityDimension(
      elementNumbers(element, std::vector<VectorKind>{{}, {}, {}, {false, Growth::jumps}}));
  EXPECT_NEAR(std::pow(2, -all.value) + std::pow(4, -all.value) + std::pow(3, -all.value), 1, 1e-9);
  EXPECT_FALSE(all.withStaying);
  // At D = 1 the three terms add up to 1/2 + 1/4 + 1/3 = 1.083, still above 1, so the solution
  // must lie higher.
  EXPECT_GT(all.figureValue(), 1);

  // A jump that widens the element lowers every ratio.
  const std::vector<VectorRec> halves = {{0, 60, 0, 0}, {60, 120, 0, 0}, {120, 240, 0, 0}};
  // The jump takes the width from 120 to 240, so each half has the ratio 60/240 = 1/4 and D falls
  // from 1 to 1/2.
  const SimilarityDimension widened = similarityDimension(
      elementNumbers(halves, std::vector<VectorKind>{{}, {}, {false, Growth::jumps}}));
  EXPECT_NEAR(widened.value, std::log(2.0) / std::log(4.0), 1e-9);
}

TEST(FigureNumbers, RatiosAreLengthsOverTheReplacementsWidth) {
  const ElementNumbers koch = elementNumbers(exactKoch);
  EXPECT_EQ(koch.width, 360);
  ASSERT_EQ(koch.vectors.size(), 4u);
  for (const ElementRatio& vector : koch.vectors) EXPECT_NEAR(*vector.ratio, 1.0 / 3, 1e-8);
  EXPECT_EQ(koch.vectors[1].vector, exactKoch[1]);  // as stored, not moved to the origin

  // Without width there is nothing to divide by: the length is still given, but the ratio stays
  // empty.
  const ElementNumbers upright = elementNumbers(std::vector<VectorRec>{{50, 50, 0, 100}});
  EXPECT_EQ(upright.width, 0);
  EXPECT_EQ(upright.vectors[0].length, 100);
  EXPECT_FALSE(upright.vectors[0].ratio);
}

TEST(SimilarityDimension, StaysInsideItsBracketAtTheExtremes) {
  const double nearlyOne = 1 - 1e-12;
  const std::vector<double> slowlyShrinking = {nearlyOne, nearlyOne};
  // D is about 6.9e11 here, so the quotient is compared with 1; an absolute tolerance would mean
  // nothing at that size.
  EXPECT_NEAR(similarityDimension(slowlyShrinking).value / (std::log(2.0) / -std::log(nearlyOne)),
              1, 1e-12);
  const std::vector<double> tiny(50, 1e-30);
  EXPECT_NEAR(similarityDimension(tiny).value, std::log(50.0) / std::log(1e30), 1e-12);
  // A zero ratio adds nothing for D above 0, and the remaining 0.5^D reaches 1 only at D = 0.
  const std::vector<double> withZero = {0.0, 0.5};
  EXPECT_EQ(similarityDimension(withZero).value, 0);
}

// cutPass is the first pass that hits the limit, and wantedAtCut is the count that pass would have
// had without it. The latter is compared only where a cut is expected.
struct PassCase {
  const char* name;
  std::vector<VectorRec> element;
  std::vector<VectorRec> contour;
  std::int16_t iterationCount;
  std::vector<std::int64_t> passes;  // pass 0 and on, as far as the count changes
  std::optional<int> cutPass;
  std::int64_t wantedAtCut;
};

// The limit holds for the figure of each contour vector separately: 18^3 = 5832 is cut to 5094,
// and two contour vectors give 2 * 5094 = 10188 of 11664 wanted. The list ends at the cut, or at
// the first pass that repeats the count before it, as in {1, 1}.
TEST(FigureNumbers, VectorsPerPassAndTheCut) {
  const std::vector<VectorRec> two = {{40, 600, 300, 300}, {600, 40, 100, 120}};
  const PassCase cases[] = {
      {"17 vectors fit in 3 passes", zigzagElement(17), {}, 3, {1, 17, 289, 4913}, std::nullopt, 0},
      {"18 vectors are cut in the third", zigzagElement(18), {}, 3, {1, 18, 324, 5094}, 3, 5832},
      {"on two contour vectors, listed up to the cut",
       zigzagElement(18),
       two,
       9,
       {2, 36, 648, 10188},
       3,
       11664},
      {"one vector repeats its count", {{0, 100, 0, 0}}, {}, 200, {1, 1}, std::nullopt, 0},
      {"an empty element draws nothing", {}, two, 4, {0, 0}, std::nullopt, 0},
      {"no width draws the contour only without passes",
       {{50, 50, 0, 100}},
       two,
       4,
       {2, 0, 0},
       std::nullopt,
       0},
      {"no passes", zigzagElement(18), two, 0, {2}, std::nullopt, 0},
  };
  for (const PassCase& c : cases) {
    const FigureNumbers numbers = figureNumbers(c.element, c.contour, c.iterationCount);
    std::vector<std::int64_t> counts;
    for (const PassCount& pass : numbers.passes) {
      EXPECT_EQ(pass.pass, static_cast<int>(counts.size())) << c.name;
      EXPECT_EQ(pass.cut, c.cutPass && pass.pass >= *c.cutPass) << c.name;
      counts.push_back(pass.vectors);
    }
    EXPECT_EQ(counts, c.passes) << c.name;
    EXPECT_EQ(numbers.cutPass, c.cutPass) << c.name;
    if (c.cutPass) {
      EXPECT_EQ(numbers.wantedAtCut, c.wantedAtCut) << c.name;
    }
    // The last listed count is also the number drawn, even where iterationCount goes far beyond
    // the list, as with 200 passes of one vector.
    EXPECT_EQ(numbers.drawn, c.passes.back()) << c.name;
  }
}

// Each step is the figure of its count, bit for bit; past the pass where the count stops
// changing only the count itself follows.
TEST(FigureNumbers, GrowthStepsUpToTheCountOrWhereItStopsChanging) {
  const std::vector<VectorRec> two = {{40, 600, 300, 300}, {600, 40, 100, 120}};
  const struct {
    const char* name;
    std::vector<VectorRec> element;
    std::int16_t iterationCount;
    std::vector<std::int16_t> passes;
  } cases[] = {
      {"every pass up to the count", exactKoch, 4, {0, 1, 2, 3, 4}},
      {"the cut, then the count", zigzagElement(18), 32767, {0, 1, 2, 3, 32767}},
      {"the count just after the cut", zigzagElement(18), 4, {0, 1, 2, 3, 4}},
      {"one vector", {{0, 100, 0, 30}}, 5, {0, 1, 5}},
      {"the contour alone", exactKoch, 0, {0}},
  };
  // Each expected figure is computed from the contour anew, so an error carried from one growth
  // step to the next would show.
  for (const auto& c : cases) {
    const std::vector<GrowthStep> steps = figureGrowth(c.element, two, c.iterationCount);
    std::vector<std::int16_t> passes;
    for (const GrowthStep& step : steps) {
      passes.push_back(step.pass);
      const ComputedFigure expected = computeFigure(c.element, two, step.pass);
      ASSERT_EQ(step.figure.lines.size(), expected.lines.size()) << c.name << " " << step.pass;
      for (std::size_t i = 0; i < expected.lines.size(); ++i) {
        ASSERT_TRUE(testing::sameBits(step.figure.lines[i].vector, expected.lines[i].vector))
            << c.name;
        ASSERT_EQ(step.figure.lines[i].colour, expected.lines[i].colour) << c.name;
      }
    }
    EXPECT_EQ(passes, c.passes) << c.name;
  }
}

// The base is as long as the element is wide, 360, so the first pass copies the element at its own
// size and its apex stays the highest point. y grows downwards, which makes top the smaller value.
// Each pass multiplies the length by 4/3: 360 * 64/27 is about 853.33.
TEST(FigureNumbers, BoxAndLengthOfTheKochCurve) {
  const std::vector<VectorRec> base = {{100, 460, 300, 300}};
  const FigureNumbers numbers = figureNumbers(exactKoch, base, 3);
  ASSERT_TRUE(numbers.box);
  EXPECT_NEAR(numbers.box->left, 100, 1e-3);
  EXPECT_NEAR(numbers.box->right, 460, 1e-3);
  EXPECT_NEAR(numbers.box->top, 300 - 60 * std::sqrt(3.0), 1e-3);
  EXPECT_NEAR(numbers.box->bottom, 300, 1e-3);
  EXPECT_NEAR(numbers.totalLength, 360 * std::pow(4.0 / 3, 3), 1e-3);
  EXPECT_EQ(numbers.contourVectors, 1);

  // Without lines there is no box at all, rather than one of zero size.
  const FigureNumbers empty = figureNumbers({}, base, 3);
  EXPECT_FALSE(empty.box);
  EXPECT_EQ(empty.totalLength, 0);
}

}  // namespace
}  // namespace fraktalas
