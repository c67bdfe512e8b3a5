#include "engine/deep_figure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/engine.hpp"
#include "support/kinds_model.hpp"

namespace fraktalas {
namespace {

using Point = std::complex<double>;

// An element vector of a case: its ends and what it does.
struct ElementVector {
  Point a, b;
  bool mirrored = false;
  Growth kind = Growth::grows;
};

std::vector<VectorRec> vectorsOf(const std::vector<ElementVector>& element) {
  std::vector<VectorRec> vectors;
  for (const ElementVector& e : element)
    vectors.push_back({static_cast<float>(e.a.real()), static_cast<float>(e.b.real()),
                       static_cast<float>(e.a.imag()), static_cast<float>(e.b.imag())});
  return vectors;
}

std::vector<VectorKind> kindsOf(const std::vector<ElementVector>& element) {
  std::vector<VectorKind> kinds;
  for (const ElementVector& e : element) kinds.push_back({e.mirrored, e.kind});
  return kinds;
}

using ModelLine = testing::ModelVector;

bool sameLine(const DeepLine& line, const ModelLine& model) {
  const double tolerance = 1e-6 * (1 + std::abs(model.start));
  return std::abs(Point(line.x1, line.y1) - model.start) < tolerance &&
         std::abs(Point(line.x2, line.y2) - model.end) < tolerance;
}

bool middleIn(const ModelLine& line, const ViewRect& view) {
  const Point m = (line.start + line.end) / 2.0;
  return m.real() >= view.left && m.real() <= view.right && m.imag() >= view.top &&
         m.imag() <= view.bottom;
}

// Every model vector whose middle lies in the view is grown; every grown vector is the model's.
void expectTheModelInView(const std::vector<ElementVector>& element, Point from, Point to,
                          const ViewRect& view, double pixel, int passes, const char* name) {
  const VectorRec contour[] = {{static_cast<float>(from.real()), static_cast<float>(to.real()),
                                static_cast<float>(from.imag()), static_cast<float>(to.imag())}};
  const std::vector<VectorRec> vectors = vectorsOf(element);
  const std::vector<VectorKind> kinds = kindsOf(element);
  const std::vector<ModelLine> model =
      testing::modelFigure(testing::kindsModel(vectors, kinds), contour[0], passes, pixel);
  const DeepFigure figure =
      growDeepFigure(deepElement(vectors, kinds), contour, view, {pixel, passes, 100'000'000});
  std::vector<std::size_t> byStart(model.size());
  for (std::size_t i = 0; i < byStart.size(); ++i) byStart[i] = i;
  std::sort(byStart.begin(), byStart.end(), [&](std::size_t a, std::size_t b) {
    return model[a].start.real() < model[b].start.real();
  });
  std::vector<bool> found(model.size());
  for (const DeepLine& line : figure.lines) {
    auto at = std::lower_bound(byStart.begin(), byStart.end(), line.x1 - 1e-3,
                               [&](std::size_t i, double x) { return model[i].start.real() < x; });
    while (at != byStart.end() && model[*at].start.real() <= line.x1 + 1e-3 &&
           !sameLine(line, model[*at]))
      ++at;
    ASSERT_TRUE(at != byStart.end() && sameLine(line, model[*at]))
        << name << ": (" << line.x1 << ", " << line.y1 << ") to (" << line.x2 << ", " << line.y2
        << ") is not the model's";
    EXPECT_EQ(line.pass, model[*at].pass) << name;
    found[*at] = true;
  }
  std::size_t inView = 0;
  for (std::size_t i = 0; i < model.size(); ++i) {
    if (!middleIn(model[i], view)) continue;
    ++inView;
    EXPECT_TRUE(found[i]) << name << ": the model's vector " << i << " in the view is missing";
  }
  EXPECT_GT(inView, 0u) << name;
  EXPECT_FALSE(figure.budgetReached) << name;
}

const double third = 1.0 / 3, apex = std::sqrt(3.0) / 6;
// The Koch curve's element over a base of 90: four vectors of a third.
const std::vector<ElementVector> koch = {{{0, 0}, {30, 0}},
                                         {{30, 0}, {45, -90 * apex}},
                                         {{45, -90 * apex}, {60, 0}},
                                         {{60, 0}, {90, 0}}};

TEST(DeepFigure, GrowsTheRuleWhereTheViewLooks) {
  struct Case {
    const char* name;
    std::vector<ElementVector> element;
    Point from, to;
    ViewRect view;
    double pixel;
    int passes;
  };
  const Case cases[] = {
      // A hundred times the screen's detail at the curve's left end: 10 passes deep.
      {"deep into a Koch corner", koch, {100, 300}, {550, 300}, {100, 299, 101, 300.2}, 0.01, 14},
      // The whole Heighway dragon with 2^13 vectors, more than "Vykdyk" keeps.
      {"a dragon past 5094 vectors",
       {{{0, 0}, {20, -20}}, {{40, 0}, {20, -20}}},
       {120, 300},
       {520, 300},
       {0, 0, 640, 480},
       4,
       13},
      {"mirrored copies and a staying vector, in a corner",
       {{{0, 0}, {10, -8}, true},
        {{10, -8}, {20, -8}, false, Growth::stays},
        {{20, -8}, {30, 0}},
        {{30, 0}, {40, 0}, false, Growth::jumps}},
       {200, 200},
       {500, 260},
       {200, 150, 320, 230},
       0.05,
       9},
  };
  for (const Case& c : cases)
    expectTheModelInView(c.element, c.from, c.to, c.view, c.pixel, c.passes, c.name);
}

// A figure large enough that each pass is grown in parts side by side, whose vectors come to a
// pixel in many different passes (its two vectors shrink by 0.4 and 0.7): the model's vectors, in
// the model's order, which is the order of drawing.
TEST(DeepFigure, AFigureGrownInPartsIsTheModelsInItsOrder) {
  const std::vector<ElementVector> element = {{{0, 0}, {30, -20}}, {{30, -20}, {90, 0}}};
  const VectorRec contour[] = {{120, 520, 300, 300}};
  const std::vector<VectorRec> vectors = vectorsOf(element);
  const std::vector<ModelLine> model =
      testing::modelFigure(testing::kindsModel(vectors, {}), contour[0], 100, 0.015);
  ASSERT_GT(model.size(), 200'000u) << "enough vectors for several parts";
  const DeepFigure figure =
      growDeepFigure(deepElement(vectors), contour, {-1e4, -1e4, 1e4, 1e4}, {0.015, std::nullopt});
  ASSERT_EQ(figure.lines.size(), model.size());
  int shallowest = model[0].pass, deepest = model[0].pass;
  for (std::size_t i = 0; i < model.size(); ++i) {
    ASSERT_TRUE(sameLine(figure.lines[i], model[i])) << "vector " << i;
    ASSERT_EQ(figure.lines[i].pass, model[i].pass) << "vector " << i;
    shallowest = std::min(shallowest, model[i].pass);
    deepest = std::max(deepest, model[i].pass);
  }
  EXPECT_GT(deepest - shallowest, 3) << "vectors end in passes far apart";
}

TEST(DeepFigure, LeavesOutWhatCannotReachTheView) {
  const VectorRec contour[] = {{100, 550, 300, 300}};
  const ViewRect corner{100, 290, 100.6, 300.45};
  // 450 / 3^12 is the first length under a pixel of 1/729: the whole curve would be 4^12 vectors.
  const DeepFigure deep =
      growDeepFigure(deepElement(vectorsOf(koch)), contour, corner, {1.0 / 729, 14});
  EXPECT_EQ(deep.deepestPass, 12);
  EXPECT_LT(deep.lines.size(), std::pow(4.0, 12) / 1000) << "a view of a corner grows a small part";
}

// A trunk that stays and a step that jumps, worked out by hand: the element over a base of 40
// (the jump from (30, 0) to (40, 0) widens it), laid onto (0, 0)-(40, 0) twice.
TEST(DeepFigure, AStayingTrunkAndAJumpByHand) {
  const std::vector<DeepElementVector> element = {{{0, 10, 0, 0}, false, Growth::stays},
                                                  {{10, 30, 0, -20}},
                                                  {{30, 40, 0, 0}, false, Growth::jumps}};
  const VectorRec contour[] = {{0, 40, 0, 0}};
  const DeepFigure figure = growDeepFigure(element, contour, {-100, -100, 100, 100}, {0.001, 2});
  // Pass 1: the trunk (0,0)-(10,0) and the branch (10,0)-(30,-20). Pass 2 lays the element on
  // the branch, z -> 10 + (20 - 20i) z / 40: the trunk's end 10 goes to 15 - 5i, the branch's
  // end 30 - 20i to 10 + (20 - 20i)(0.75 - 0.5i) = 15 - 25i.
  const std::vector<std::array<double, 4>> expected = {
      {0, 0, 10, 0}, {10, 0, 15, -5}, {15, -5, 15, -25}};
  ASSERT_EQ(figure.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const DeepLine& l = figure.lines[i];
    EXPECT_NEAR(l.x1, expected[i][0], 1e-9) << i;
    EXPECT_NEAR(l.y1, expected[i][1], 1e-9) << i;
    EXPECT_NEAR(l.x2, expected[i][2], 1e-9) << i;
    EXPECT_NEAR(l.y2, expected[i][3], 1e-9) << i;
  }
}

TEST(DeepFigure, AnElementThatDoesNotShrinkStopsAtTheBudget) {
  const std::vector<DeepElementVector> element = {{{0, 30, 0, -60}}, {{30, 60, -60, 0}}};
  const VectorRec contour[] = {{300, 340, 240, 240}};
  const DeepFigure figure =
      growDeepFigure(element, contour, {0, 0, 640, 480}, {1, std::nullopt, 1000});
  EXPECT_TRUE(figure.unbounded);
  EXPECT_TRUE(figure.budgetReached);
  EXPECT_LE(figure.lines.size(), 1000u);
  EXPECT_EQ(figure.lines.size(), 512u) << "pass 9 is the last whose 2^9 vectors fit";
}

// With no vector short enough to stop at a pixel, the view's growth of a design with kinds is the
// figure of "Vykdyk" of as many passes: the arrowhead (its outer vectors mirrored) and a tree whose
// trunk stays, with a jump added, vector for vector within the rounding of single precision.
TEST(DeepFigure, WithKindsIsTheFigureOfVykdykWhereNothingIsCut) {
  const struct {
    const char* name;
    std::vector<VectorRec> element;
    std::vector<VectorKind> kinds;
    VectorRec contour;
    std::int16_t passes;
  } cases[] = {
      {"arrowhead",
       {{50, 150, 330, 156.79492f},
        {150, 350, 156.79492f, 156.79492f},
        {350, 450, 156.79492f, 330}},
       {{true, Growth::grows}, {}, {true, Growth::grows}},
       {80, 560, 420, 420},
       5},
      {"tree with a jump",
       {{50, 194, 250, 250}, {194, 410, 250, 142}, {194, 410, 250, 358}, {410, 450, 250, 250}},
       {{false, Growth::stays}, {}, {}, {false, Growth::jumps}},
       {320, 320, 470, 170},
       6},
  };
  for (const auto& c : cases) {
    const VectorRec contour[] = {c.contour};
    const ComputedFigure vykdyk = computeFigure(c.element, contour, c.passes, c.kinds);
    const DeepFigure deep = growDeepFigure(deepElement(c.element, c.kinds), contour,
                                           {-1e4, -1e4, 1e4, 1e4}, {1e-9, c.passes});
    ASSERT_EQ(deep.lines.size(), vykdyk.lines.size()) << c.name;
    for (std::size_t i = 0; i < deep.lines.size(); ++i) {
      const DeepLine& d = deep.lines[i];
      const VectorRec& v = vykdyk.lines[i].vector;
      EXPECT_NEAR(d.x1, v.x1, 1e-2) << c.name << " " << i;
      EXPECT_NEAR(d.y1, v.y1, 1e-2) << c.name << " " << i;
      EXPECT_NEAR(d.x2, v.x2, 1e-2) << c.name << " " << i;
      EXPECT_NEAR(d.y2, v.y2, 1e-2) << c.name << " " << i;
    }
  }
}

TEST(DeepFigure, ColoursFollowTheSlotsOfVykdyk) {
  const std::vector<DeepElementVector> element =
      deepElement(std::vector<VectorRec>{{0, 20, 0, -20}, {20, 40, -20, 0}});
  const VectorRec contour[] = {{100, 500, 300, 300}};
  const DeepFigure figure = growDeepFigure(element, contour, {0, 0, 640, 480}, {1e-9, 3});
  // round(|sin(slot / 40)| x 14 + 1) for slots 1 to
  // 8: 1.35, 1.70, 2.05, 2.40, 2.75, 3.09, 3.44, 3.78.
  const int expected[] = {1, 2, 2, 2, 3, 3, 3, 4};
  ASSERT_EQ(figure.lines.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(figure.lines[i].colour, expected[i]) << i + 1;
}

}  // namespace
}  // namespace fraktalas
