#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine.hpp"
#include "support/kinds_model.hpp"

namespace fraktalas {
namespace {

using testing::kindsModel;
using testing::modelFigure;
using testing::ModelVector;

constexpr VectorKind mirrored{true, Growth::grows};
constexpr VectorKind stays{false, Growth::stays};
constexpr VectorKind jumps{false, Growth::jumps};
constexpr VectorKind plain{};

// The single-precision turns of the engine stray from the model by up to about a hundredth of a
// pixel over a few passes.
constexpr double pixelTwentieth = 0.05;

bool near(const VectorRec& got, const ModelVector& want, double tolerance) {
  return std::abs(got.x1 - want.start.real()) <= tolerance &&
         std::abs(got.y1 - want.start.imag()) <= tolerance &&
         std::abs(got.x2 - want.end.real()) <= tolerance &&
         std::abs(got.y2 - want.end.imag()) <= tolerance;
}

std::vector<VectorRec> figureVectors(const std::vector<VectorRec>& element,
                                     const std::vector<VectorKind>& kinds, const VectorRec& start,
                                     int passes) {
  const ComputedFigure figure = computeFigure(element, std::vector<VectorRec>{start},
                                              static_cast<std::int16_t>(passes), kinds);
  std::vector<VectorRec> vectors;
  for (const FigureLine& line : figure.lines) vectors.push_back(line.vector);
  return vectors;
}

// Worked by hand: a trunk that stays, a branch that grows, a jump that only widens the element to
// 80. On (100, 100)-(260, 100), scale 2: the trunk to 140, the branch 140..180; the branch's
// copy at scale 1/2 keeps its own trunk 140..150 and branch 150..160; the jumps lay nothing.
TEST(VectorKinds, TrunkStaysAndJumpOnlyWidens) {
  const std::vector<VectorRec> element = {{0, 20, 0, 0}, {20, 40, 0, 0}, {40, 80, 0, 0}};
  const std::vector<VectorKind> kinds = {stays, plain, jumps};
  const std::vector<VectorRec> want = {
      {100, 140, 100, 100}, {140, 150, 100, 100}, {150, 160, 100, 100}};
  EXPECT_EQ(figureVectors(element, kinds, {100, 260, 100, 100}, 2), want);
  // Every later pass keeps the trunks and halves the branch again.
  EXPECT_EQ(figureVectors(element, kinds, {100, 260, 100, 100}, 3).size(), 4u);
}

// Worked by hand: the roof (0, 0)-(20, -20)-(40, 0) on its own first side, mirrored there. Its
// copy on (0, 0)-(20, -20) puts the apex at (20, 0), on the right of that vector, where the plain
// copy puts it at (0, -20), on the left; the mirrored copy's second vector is mirrored in turn.
TEST(VectorKinds, MirroredCopyLandsOnTheRight) {
  const std::vector<VectorRec> roof = {{0, 20, 0, -20}, {20, 40, -20, 0}};
  const VectorRec base{0, 40, 0, 0};
  const std::vector<VectorRec> plainTwice = figureVectors(roof, {}, base, 2);
  const std::vector<VectorRec> mirroredTwice = figureVectors(roof, {mirrored, plain}, base, 2);
  ASSERT_EQ(plainTwice.size(), 4u);
  ASSERT_EQ(mirroredTwice.size(), 4u);
  EXPECT_TRUE(near(plainTwice[0], {{0, 0}, {0, -20}}, 1e-4));
  EXPECT_TRUE(near(mirroredTwice[0], {{0, 0}, {20, 0}}, 1e-4));
  EXPECT_TRUE(near(mirroredTwice[1], {{20, 0}, {20, -20}}, 1e-4));
  // The second side's copies are the same either way.
  EXPECT_TRUE(near(plainTwice[2], {{20, -20}, {40, -20}}, 1e-4));
  EXPECT_TRUE(near(mirroredTwice[2], {{20, -20}, {40, -20}}, 1e-4));
}

struct KindsCase {
  const char* name;
  std::vector<VectorRec> element;
  std::vector<VectorKind> kinds;
  VectorRec start;
  int passes;
};

const std::vector<VectorRec> koch = {
    {100, 120, 200, 200}, {120, 130, 200, 183}, {130, 140, 183, 200}, {140, 160, 200, 200}};

const KindsCase kindsCases[] = {
    {"koch, one side mirrored", koch, {plain, mirrored}, {80, 560, 400, 400}, 5},
    {"koch, both sides mirrored", koch, {mirrored, plain, mirrored, plain}, {80, 560, 400, 300}, 5},
    {"koch with a staying first vector", koch, {stays, mirrored}, {80, 560, 400, 400}, 6},
    {"koch with a jump", koch, {plain, jumps, plain, plain}, {80, 560, 400, 400}, 5},
    {"mixed kinds on a slanted start",
     {{0, 30, 0, -10}, {30, 50, -10, 10}, {50, 60, 10, 0}, {60, 90, 0, 0}},
     {mirrored, stays, {true, Growth::jumps}, mirrored},
     {300, 100, 50, 420},
     6},
};

// Every design against the model, vector by vector in drawing order.
TEST(VectorKinds, GrowsAsTheModel) {
  for (const KindsCase& c : kindsCases) {
    const std::vector<VectorRec> got = figureVectors(c.element, c.kinds, c.start, c.passes);
    const std::vector<ModelVector> want =
        modelFigure(kindsModel(c.element, c.kinds), c.start, c.passes);
    ASSERT_EQ(got.size(), want.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_TRUE(near(got[i], want[i], pixelTwentieth)) << c.name << " vector " << i;
  }
}

// Past 5094 vectors the figure keeps the first 5093 and, in the last slot, the last vector made;
// every vector made counts, those that stay too.
TEST(VectorKinds, CutCountsEveryVectorMade) {
  std::vector<VectorRec> element;
  std::vector<VectorKind> kinds;
  for (int k = 0; k < 10; ++k) {
    element.push_back({10.0f * k, 10.0f * k + 10, 0, k % 2 ? -2.0f : 2.0f});
    kinds.push_back(k % 3 == 0 ? stays : (k % 3 == 1 ? mirrored : plain));
  }
  const VectorRec start{40, 600, 240, 240};
  const ComputedFigure figure = computeFigure(element, std::vector<VectorRec>{start}, 5, kinds);
  const std::vector<ModelVector> want = modelFigure(kindsModel(element, kinds), start, 5);
  ASSERT_GT(want.size(), 5094u);
  EXPECT_TRUE(figure.overflow);
  ASSERT_EQ(figure.lines.size(), 5094u);
  for (std::size_t i = 0; i < 5093; ++i)
    ASSERT_TRUE(near(figure.lines[i].vector, want[i], pixelTwentieth)) << i;
  EXPECT_TRUE(near(figure.lines.back().vector, want.back(), pixelTwentieth));

  // 4 stays and 6 that grow: 4 + 6 x 10 = 64 after two passes, 4 + 6 x 64 = 388 after three.
  EXPECT_EQ(computeFigure(element, std::vector<VectorRec>{start}, 3, kinds).lines.size(), 388u);
  EXPECT_FALSE(computeFigure(element, std::vector<VectorRec>{start}, 3, kinds).overflow);
}

// An element whose every vector stays settles after one pass, however many are asked for.
TEST(VectorKinds, EveryVectorStayingSettles) {
  const std::vector<VectorRec> element = {{0, 20, 0, -10}, {20, 40, -10, 0}};
  const VectorRec start{100, 500, 300, 300};
  const std::vector<VectorKind> kinds = {stays, stays};
  const ComputedFigure once = computeFigure(element, std::vector<VectorRec>{start}, 1, kinds);
  const ComputedFigure many = computeFigure(element, std::vector<VectorRec>{start}, 32767, kinds);
  ASSERT_EQ(many.lines.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(many.lines[i].vector, once.lines[i].vector);
}

}  // namespace
}  // namespace fraktalas
