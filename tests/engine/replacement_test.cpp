/*
 * Checks the replacement of contour vectors by scaled and turned copies of an element, against
 * values worked out by hand or by modelCopy. A test loads the element, puts the start vector into
 * workContour[1] and only then computes; the figure is read from nextContour, from slot 1 up to
 * finalCount. Tests of the drawing pass that result to drawReplacement, or do both steps with
 * replaceAndDraw, and then look at pixels. Vectors are written x1, x2, y1, y2, with y growing down
 * the screen.
 */
#include "engine/private/replacement.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/engine_fixture.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::modelCopy;
using testing::setElement;
using testing::TestProgram;
using testing::zigzagElement;

// From (80, 440) up to (580, 50).
constexpr VectorRec diagonal{80, 580, 440, 50};

// The tolerance is absolute, in coordinate units. All four coordinates are checked even after one
// has failed, so a report shows the whole vector.
void expectNear(const VectorRec& actual, const VectorRec& expected, double tolerance, int slot) {
  EXPECT_NEAR(actual.x1, expected.x1, tolerance) << "slot " << slot;
  EXPECT_NEAR(actual.x2, expected.x2, tolerance) << "slot " << slot;
  EXPECT_NEAR(actual.y1, expected.y1, tolerance) << "slot " << slot;
  EXPECT_NEAR(actual.y2, expected.y2, tolerance) << "slot " << slot;
}

// Colour 0 is the background; the first pixel of another colour settles the answer.
bool screenIsBlank(const Screen& screen) {
  for (auto pixel : screen.pixels())
    if (pixel != 0) return false;
  return true;
}

TEST(ElementExtent, SpansBothEndPointsOfAllVectors) {
  TestProgram tp;
  setElement(tp.state(), {{40, 0, -20, 0}, {0, -30, 0, 10}, {-30, 70, 10, 10}});
  // The x values run from -30 to 70, which gives 100; the y values span only 30 and don't count.
  // With a count of 1 just the first vector is measured, from 40 back to 0.
  EXPECT_EQ(elementExtent(tp.state().element, 3), 100.0f);
  EXPECT_EQ(elementExtent(tp.state().element, 1), 40.0f);
}

struct CountCase {
  int elementVectors;
  int passes;
  int count;
  float overflow;
};

// The count is the number of element vectors to the power of the passes, as long as that fits into
// 5094 slots: 17^3 = 4913 fits, while 18^3 = 5832 stops at 5094 and raises the flag. In the same
// way 2^12 = 4096 fits and 2^13 = 8192 doesn't.
TEST(Replacement, CountsAndTheLimit) {
  const CountCase cases[] = {
      {4, 3, 64, 0},    {17, 3, 4913, 0}, {18, 3, 5094, 1}, {50, 2, 2500, 0}, {50, 3, 5094, 1},
      {2, 12, 4096, 0}, {2, 13, 5094, 1}, {1, 40, 1, 0},    {0, 3, 0, 0},
  };
  for (const CountCase& t : cases) {
    TestProgram tp;
    setElement(tp.state(), zigzagElement(t.elementVectors));
    // Leaves a usable vector in slot 1, so that a computation which ignored the count of 0 would
    // give products.
    if (t.elementVectors == 0) tp.state().element[1] = {0, 20, 0, 0};
    tp.state().workContour[1] = diagonal;
    const ReplacementResult result = computeReplacement(
        *tp, static_cast<std::int16_t>(t.elementVectors), static_cast<std::int16_t>(t.passes));
    EXPECT_EQ(result.finalCount, t.count) << t.elementVectors << " x " << t.passes;
    EXPECT_EQ(tp.state().overflowFlag, t.overflow) << t.elementVectors << " x " << t.passes;
    EXPECT_FALSE(result.drawAsContour);
  }
}

// 18 vectors, 3 passes: 18 x 324 products wanted. Slots below the limit keep their own product;
// slot 5094 ends holding the very last one: vector 18 on vector 18 on vector 18 on the start.
TEST(Replacement, PastTheLimitTheLastSlotHoldsTheLastProduct) {
  TestProgram tp;
  const auto element = zigzagElement(18);
  setElement(tp.state(), element);
  tp.state().workContour[1] = diagonal;
  const ReplacementResult result = computeReplacement(*tp, 18, 3);
  ASSERT_EQ(result.finalCount, 5094);
  const double width = 360;
  // k counts from 1 like the slots, hence the k - 1. In nested calls the innermost one is the
  // first pass.
  const auto on = [&](const VectorRec& v, int k) { return modelCopy(v, element[k - 1], width); };
  // Slot n comes from slot (n - 1) / 18 + 1 of the pass before and element vector (n - 1) % 18 +
  // 1. For 5093 that is 5092 = 282 x 18 + 16, so slot 283 and vector 17; for 283 it is 282 = 15 x
  // 18 + 12, so slot 16 and vector 13.
  expectNear(tp.state().nextContour[5094], on(on(on(diagonal, 18), 18), 18), 1e-3, 5094);
  // Product 5093 is element vector 17 on slot 283 of pass 2, which is vector 13 on slot 16 of
  // pass 1.
  expectNear(tp.state().nextContour[5093], on(on(on(diagonal, 16), 13), 17), 1e-3, 5093);
  expectNear(tp.state().nextContour[1], on(on(on(diagonal, 1), 1), 1), 1e-3, 1);
  // After the last pass the work contour holds the figure too; the first slot and the two at the
  // limit stand for the rest.
  for (int i : {1, 5093, 5094}) EXPECT_EQ(tp.state().workContour[i], tp.state().nextContour[i]);
}

// One vector that spans the whole width along the base is neither scaled nor turned, so six passes
// may add nothing but rounding error, for which the tolerance allows.
TEST(Replacement, AnElementOnItsBaseReproducesTheStartVector) {
  TestProgram tp;
  setElement(tp.state(), {{0, 20, 0, 0}});
  tp.state().workContour[1] = diagonal;
  const ReplacementResult result = computeReplacement(*tp, 1, 6);
  ASSERT_EQ(result.finalCount, 1);
  expectNear(tp.state().nextContour[1], diagonal, 1e-3, 1);
}

// A peak above the base (smaller y) lands on the left of every contour vector as seen on the
// screen, looking from its start towards its end.
TEST(Replacement, PointsAboveTheBaseLandOnTheLeft) {
  // The four directions along the axes and a slanted one, so that a swapped axis or a wrong sign
  // shows in at least one of them.
  const VectorRec contours[] = {{100, 300, 200, 200},
                                {300, 100, 200, 200},
                                {200, 200, 100, 300},
                                {200, 200, 300, 100},
                                diagonal};
  for (const VectorRec& v : contours) {
    TestProgram tp;
    setElement(tp.state(), {{0, 10, 0, -10}, {10, 20, -10, 0}});
    tp.state().workContour[1] = v;
    computeReplacement(*tp, 2, 1);
    const VectorRec& first = tp.state().nextContour[1];
    // The cross product of the contour vector with the line from its start to the peak; with y
    // growing downwards, negative means left. For the first contour the scale is 200 / 20 = 10 and
    // the peak lands on (200, 100), giving 200 x -100 - 0 x 100 = -20000.
    const double cross = (double(v.x2) - v.x1) * (double(first.y2) - v.y1) -
                         (double(v.y2) - v.y1) * (double(first.x2) - v.x1);
    EXPECT_LT(cross, 0) << v.x1 << "," << v.y1 << " -> " << v.x2 << "," << v.y2;
    // The two copies together must still begin and end where the replaced vector did, or
    // neighbouring vectors would come apart.
    EXPECT_NEAR(first.x1, v.x1, 1e-4);
    EXPECT_NEAR(tp.state().nextContour[2].y2, v.y2, 1e-4);
  }
}

TEST(Replacement, KochCurveOnAHorizontalVector) {
  // Height of an equilateral triangle with side 20, the length of each of the four vectors. The
  // base is 60 wide and the start vector 600 long, so the first pass scales by 10 and the peak
  // rises by 100 times the root of 3.
  const float h = static_cast<float>(10 * std::numbers::sqrt3);
  const std::vector<VectorRec> koch = {
      {0, 20, 0, 0}, {20, 30, 0, -h}, {30, 40, -h, 0}, {40, 60, 0, 0}};
  const VectorRec start{20, 620, 300, 300};
  const double peak = 300 - 100 * std::numbers::sqrt3;

  TestProgram once;
  setElement(once.state(), koch);
  once.state().workContour[1] = start;
  ASSERT_EQ(computeReplacement(*once, 4, 1).finalCount, 4);
  const VectorRec pass1[] = {{20, 220, 300, 300},
                             {220, 320, 300, float(peak)},
                             {320, 420, float(peak), 300},
                             {420, 620, 300, 300}};
  for (int i = 1; i <= 4; ++i) expectNear(once.state().nextContour[i], pass1[i - 1], 1e-3, i);

  TestProgram twice;
  setElement(twice.state(), koch);
  twice.state().workContour[1] = start;
  ASSERT_EQ(computeReplacement(*twice, 4, 2).finalCount, 16);
  // Slot i holds element vector (i - 1) % 4 laid on vector (i - 1) / 4 of the first pass, both
  // counted from 0. Slot 7 is thus the third element vector on the second vector of pass 1.
  for (int i = 1; i <= 16; ++i)
    expectNear(twice.state().nextContour[i], modelCopy(pass1[(i - 1) / 4], koch[(i - 1) % 4], 60),
               1e-3, i);
}

TEST(Replacement, DrawsInColoursThatFollowTheSequence) {
  TestProgram tp;
  setElement(tp.state(), {{0, 5, 0, 0}, {5, 10, 0, 0}, {10, 15, 0, 0}, {15, 20, 0, 0}});
  tp.state().workContour[1] = {0, 640, 100, 100};
  replaceAndDraw(*tp, 4, 2);
  // The 640 pixels are shared by 16 vectors of 40 each, so 40 * i - 20 is the middle of vector i,
  // away from the joints where two colours meet. The divisor 20 is the element's width. Vector 1
  // gives 0.04998 x 14 + 1 = 1.70, colour 2; vector 16 gives 11.04, colour 11.
  for (int i = 1; i <= 16; ++i) {
    const int expected = static_cast<int>(std::nearbyint(std::fabs(std::sin(i / 20.0)) * 14 + 1));
    EXPECT_EQ(tp.screen.at(40 * i - 20, 100), expected) << "vector " << i;
  }
  // The row under the flat figure stays empty.
  EXPECT_EQ(tp.screen.at(320, 101), 0);
}

TEST(Replacement, ColourOfTheFirstVector) {
  const struct {
    float width;
    int colour;
  } cases[] = {{20, 2}, {28, 1}, {100, 1}};
  // The same formula with the width as divisor. Width 28 is the edge: 14 / 28 would be exactly one
  // half, but a sine is slightly smaller than its argument, so the value is just under 1.5 and
  // rounds to 1.
  for (const auto& t : cases) {
    TestProgram tp;
    setElement(tp.state(), {{0, t.width, 0, 0}});
    tp.state().workContour[1] = {100, 300, 100, 100};
    replaceAndDraw(*tp, 1, 1);
    EXPECT_EQ(tp.screen.at(200, 100), t.colour) << t.width;
    EXPECT_EQ(figureColour(1, t.width), t.colour) << t.width;
  }
}

TEST(Replacement, EmptyElementDrawsNothingAtAnyCount) {
  // Without passes a start vector would normally be drawn as contour; an empty element takes
  // precedence over that rule. The flag is raised beforehand to show that it gets cleared here
  // too.
  for (std::int16_t passes : {3, 1, 0, -1, -32768}) {
    TestProgram tp;
    tp.state().element[1] = {0, 40, 0, -20};  // left over in slot 1, not counted
    tp.state().overflowFlag = 1;
    tp.state().workContour[1] = diagonal;
    const ReplacementResult result = computeReplacement(*tp, 0, passes);
    EXPECT_EQ(result.finalCount, 0) << passes;
    EXPECT_FALSE(result.drawAsContour) << passes;
    EXPECT_EQ(tp.state().overflowFlag, 0) << passes;
    drawReplacement(*tp, result);
    EXPECT_TRUE(screenIsBlank(tp.screen)) << passes;
  }
}

TEST(Replacement, NoPassesDrawTheStartVectorInWhite) {
  // Zero and negative counts behave alike, down to the smallest 16-bit value.
  for (std::int16_t passes : {0, -1, -32768}) {
    TestProgram tp;
    setElement(tp.state(), zigzagElement(3));
    tp.state().overflowFlag = 1;
    tp.state().workContour[1] = {100, 300, 150, 150};
    const ReplacementResult result = computeReplacement(*tp, 3, passes);
    EXPECT_TRUE(result.drawAsContour) << passes;
    EXPECT_EQ(tp.state().overflowFlag, 0) << passes;
    drawReplacement(*tp, result);
    // Start, middle and end are looked at, so both end points belong to the drawn line.
    EXPECT_EQ(tp.screen.at(100, 150), 15) << passes;
    EXPECT_EQ(tp.screen.at(200, 150), 15) << passes;
    EXPECT_EQ(tp.screen.at(300, 150), 15) << passes;
  }
}

TEST(Replacement, ElementWithoutWidthCannotBeLaid) {
  TestProgram tp;
  // Both vectors lie on x = 0, so the extent is 0 and there is no scale to divide by. The outcome
  // is an empty screen and a cleared flag.
  setElement(tp.state(), {{0, 0, 0, -20}, {0, 0, -20, -40}});
  tp.state().overflowFlag = 1;
  tp.state().workContour[1] = diagonal;
  replaceAndDraw(*tp, 2, 3);
  EXPECT_EQ(tp.state().overflowFlag, 0);
  EXPECT_TRUE(screenIsBlank(tp.screen));
}

// A start vector without length scales every copy to nothing, yet the count still grows to 3^3 =
// 27. The comparison is exact: all the copies must sit on the very start point.
TEST(Replacement, ZeroLengthVectorCollapsesOntoItsStart) {
  TestProgram tp;
  setElement(tp.state(), zigzagElement(3));
  tp.state().workContour[1] = {100, 100, 200, 200};
  const ReplacementResult result = computeReplacement(*tp, 3, 3);
  ASSERT_EQ(result.finalCount, 27);
  for (int i = 1; i <= 27; ++i)
    EXPECT_EQ(tp.state().nextContour[i], (VectorRec{100, 100, 200, 200})) << i;
}

// A vector far taller than the element is wide grows by 22 a pass and overflows single precision
// after some 27 passes; the coordinates stop at the largest finite value and never become NaN.
TEST(Replacement, RunawayGrowthStaysFinite) {
  TestProgram tp;
  setElement(tp.state(), {{0, 20, 0, -440}, {20, 20, -440, 0}});
  tp.state().workContour[1] = diagonal;
  const ReplacementResult result = computeReplacement(*tp, 2, 60);
  ASSERT_EQ(result.finalCount, 5094);
  // Shows that the coordinates really grew enormous; without it the test would also pass if the
  // growth never took place.
  bool huge = false;
  for (int i = 1; i <= 5094; ++i) {
    const VectorRec& v = tp.state().nextContour[i];
    for (float value : {v.x1, v.x2, v.y1, v.y2}) {
      ASSERT_TRUE(std::isfinite(value)) << i;
      huge = huge || std::fabs(value) > 1e30f;
    }
  }
  EXPECT_TRUE(huge);
  // Nothing is asserted about the pixels; the drawing only has to get through coordinates of this
  // size.
  drawReplacement(*tp, result);
}

}  // namespace
}  // namespace fraktalas
