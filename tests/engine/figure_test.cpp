/*
 * Compares the figure that computeFigure returns as a list of lines with what executeFractal puts
 * on the screen and leaves in the contour arrays. The designs in the table are loaded into a
 * program state by fillState, computed, run and compared. The remaining tests call computeFigure
 * with vectors directly and check counts, colours, the limit and the refusal of overlong input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/engine.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::sameBits;
using testing::setElement;
using testing::TestProgram;
using testing::zigzagElement;

// kinds may be shorter than element or left out, as in the design with three kinds for four
// vectors.
struct DesignCase {
  const char* name;
  std::vector<VectorRec> element;
  std::vector<VectorRec> contour;
  std::int16_t iterationCount;
  std::vector<VectorKind> kinds = {};
};

const std::vector<VectorRec> koch = {
    {100, 120, 200, 200}, {120, 130, 200, 183}, {130, 140, 183, 200}, {140, 160, 200, 200}};
const std::vector<VectorRec> triangle = {
    {120, 520, 360, 360}, {520, 320, 360, 20}, {320, 120, 20, 360}};

const DesignCase designs[] = {
    {"koch curve on a triangle", koch, triangle, 4},
    {"default start vector", {{110, 150, 210, 170}, {150, 190, 170, 210}}, {}, 5},
    {"cut at the limit on two vectors",
     zigzagElement(18),
     {{40, 600, 300, 300}, {600, 40, 100, 120}},
     3},
    {"no passes", koch, triangle, 0},
    {"element without width", {{200, 200, 100, 140}}, triangle, 3},
    {"empty element", {}, triangle, 3},
    {"empty element without passes", {}, triangle, 0},
    {"kinds on a triangle",
     koch,
     triangle,
     4,
     {{true, Growth::grows}, {false, Growth::stays}, {false, Growth::jumps}}},
    {"kinds cut on two vectors",
     zigzagElement(18),
     {{40, 600, 300, 300}, {600, 40, 100, 120}},
     4,
     {{true, Growth::grows}, {false, Growth::stays}}},
};

// Slots in the state count from 1, hence the + 1. An empty contour sets startCount to 0, which
// makes the run install the default vector.
void fillState(ProgramState& state, const DesignCase& design) {
  setElement(state, design.element);
  state.startCount = static_cast<std::int16_t>(design.contour.size());
  for (std::size_t i = 0; i < design.contour.size(); ++i)
    state.startContour[static_cast<int>(i) + 1] = design.contour[i];
  state.iterationCount = design.iterationCount;
  state.elementKinds = slotKinds<maxElementVectors>(design.kinds);
}

// The computed lines drawn in order on a bare screen are the screen that "Vykdyk" shows, and the
// last figure's lines are the contour that it leaves behind, bit for bit.
TEST(ComputeFigure, IsWhatVykdykDraws) {
  for (const DesignCase& design : designs) {
    TestProgram tp;
    fillState(tp.state(), design);
    // Must come before the run, which overwrites the contour arrays and can change startCount.
    const ComputedFigure figure = computeFigure(tp.state());
    tp.run([&] { executeFractal(*tp); });

    Screen drawn;
    for (const FigureLine& line : figure.lines)
      drawn.drawLine(line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2, line.colour);
    EXPECT_EQ(drawn.pixels(), tp.screen.pixels()) << design.name;
    EXPECT_EQ(figure.overflow, tp.state().overflowFlag != 0) << design.name;

    // The number of lines is divided by this, so it must not be 0. Every contour vector is
    // expected to contribute equally many lines.
    const int contourVectors = std::max<int>(tp.state().startCount, 1);
    ASSERT_EQ(figure.lines.size() % contourVectors, 0u) << design.name;
    const int perVector = static_cast<int>(figure.lines.size()) / contourVectors;
    const bool replaced = design.iterationCount > 0;
    if (design.element.empty()) {
      EXPECT_TRUE(figure.lines.empty()) << design.name;
    }
    for (int i = 1; i <= perVector; ++i) {
      const FigureLine& line = figure.lines[figure.lines.size() - perVector + i - 1];
      const VectorRec& expected = replaced ? tp.state().nextContour[i] : tp.state().workContour[1];
      ASSERT_TRUE(sameBits(line.vector, expected)) << design.name << " slot " << i;
    }
  }
}

// Four passes of four vectors give 4^4 = 256 lines on each side of the triangle. Colours start
// again at slot 1 on each side, and width is that of koch, 160 - 100. Contour vectors drawn
// without passes get colour 15.
TEST(ComputeFigure, CountsColoursAndTheLimit) {
  const ComputedFigure kochFigure = computeFigure(koch, triangle, 4);
  ASSERT_EQ(kochFigure.lines.size(), 3u * 256);
  EXPECT_FALSE(kochFigure.overflow);
  const float width = 60;
  for (std::size_t i = 0; i < kochFigure.lines.size(); ++i)
    ASSERT_EQ(kochFigure.lines[i].colour, figureColour(static_cast<int>(i % 256) + 1, width)) << i;

  const ComputedFigure cut = computeFigure(zigzagElement(18), triangle, 3);
  EXPECT_EQ(cut.lines.size(), 3u * maxContourVectors);
  EXPECT_TRUE(cut.overflow);

  const ComputedFigure unchanged = computeFigure(koch, triangle, 0);
  ASSERT_EQ(unchanged.lines.size(), 3u);
  EXPECT_EQ(unchanged.lines[1].vector, triangle[1]);
  EXPECT_EQ(unchanged.lines[1].colour, 15);

  const std::vector<VectorRec> upright = {{200, 200, 100, 140}};
  EXPECT_TRUE(computeFigure(upright, triangle, 3).lines.empty());
}

// Fifty is the most that either list may hold, so 51 is tried once as the element and once as the
// contour.
TEST(ComputeFigure, RefusesMoreThanFiftyVectors) {
  const std::vector<VectorRec> many(51, VectorRec{0, 20, 0, 0});
  EXPECT_THROW(computeFigure(many, triangle, 1), std::invalid_argument);
  EXPECT_THROW(computeFigure(koch, many, 1), std::invalid_argument);
}

}  // namespace
}  // namespace fraktalas
