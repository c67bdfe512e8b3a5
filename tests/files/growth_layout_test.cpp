/*
 * Checks how the passes of a growing figure are laid out as labelled panels on one output.
 * figureGrowth gives one step per pass, growthLayout turns the steps into panels with a view each,
 * and the tests check the labels, the grid and the scale that fitted panels share.
 */
#include "files/growth_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/sample_figures.hpp"

namespace fraktalas {
namespace {

std::vector<GrowthStep> snowflakeGrowth(std::int16_t count) {
  return figureGrowth(testing::kochElement, testing::triangleContour, count);
}

TEST(GrowthLayout, LabelsSayThePassAndItsVectors) {
  const std::vector<GrowthStep> steps = snowflakeGrowth(2);
  // The contour has 3 vectors and each pass replaces a vector by 4, so pass 2 has 3 x 4 x 4 = 48.
  EXPECT_EQ(growthLabel(steps[0]), "pass 0 \u00b7 3 vectors");
  EXPECT_EQ(growthLabel(steps[2]), "pass 2 \u00b7 48 vectors");
  // One contour vector, for the singular in the label.
  const std::vector<VectorRec> line = {{300, 340, 200, 210}};
  EXPECT_EQ(growthLabel(figureGrowth(testing::kochElement, line, 0)[0]), "pass 0 \u00b7 1 vector");
}

// Every panel lies within the output, beside the others, in the order of the passes, its label
// under its figure and inside it.
TEST(GrowthLayout, PanelsFillAGridInOrderWithoutOverlapping) {
  // A count gives one panel more than itself, for pass 0: count 4 makes 5 panels, 3 in the first
  // row and 2 below. The same 8 panels of count 7 take 3 columns on 640x480 but a single row on
  // the wide 2000x300.
  const struct {
    std::int16_t count;
    int width, height;
    int columns;
  } cases[] = {{4, 640, 480, 3}, {0, 640, 480, 1}, {1, 2560, 1920, 2}, {7, 640, 480, 3}, {7, 2000, 300, 8}, {4, 10, 10, 2}};
  for (const auto& c : cases) {
    const std::vector<GrowthStep> steps = snowflakeGrowth(c.count);
    const GrowthLayout layout = growthLayout(steps, c.width, c.height, false);
    ASSERT_EQ(layout.panels.size(), steps.size());
    int columns = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const GrowthPanel& panel = layout.panels[i];
      // A panel points into steps instead of holding a copy, so the steps must outlive the layout.
      EXPECT_EQ(panel.figure, &steps[i].figure);
      EXPECT_EQ(panel.label, growthLabel(steps[i]));
      EXPECT_GE(panel.left, 0);
      EXPECT_GE(panel.top, 0);
      EXPECT_LE(panel.left + panel.width, c.width + 1e-9);
      EXPECT_LE(panel.top + panel.height, c.height + 1e-9);
      EXPECT_LE(panel.view.width, panel.width);
      // On the 10x10 output the label's place is not checked.
      if (c.width >= 640) {
        EXPECT_GT(panel.labelY, panel.top + panel.view.height);
        EXPECT_LT(panel.labelY, panel.top + panel.height);
      }
      // Panels at the very top form the first row, whose length is the number of columns.
      if (panel.top == 0) ++columns;
      for (std::size_t j = 0; j < i; ++j) {
        const GrowthPanel& other = layout.panels[j];
        // Each earlier panel must end left of this one or above it, which rules out overlap and a
        // wrong order at once.
        const bool apart = other.left + other.width <= panel.left + 1e-9 || other.top + other.height <= panel.top + 1e-9;
        EXPECT_TRUE(apart) << c.count << ": panels " << j << " and " << i;
      }
    }
    EXPECT_EQ(columns, c.columns) << c.count << " on " << c.width << "x" << c.height;
  }
}

// Fitted, the panels share the box of every pass, so the contour of pass 0, which the snowflake
// grows beyond, stays within its panel.
TEST(GrowthLayout, FittedPanelsShareTheBoxOfAllPasses) {
  const std::vector<GrowthStep> steps = snowflakeGrowth(3);
  const GrowthLayout layout = growthLayout(steps, 640, 480, true);
  for (const GrowthPanel& panel : layout.panels) {
    EXPECT_EQ(panel.view.scale, layout.panels[0].view.scale);
    EXPECT_EQ(panel.view.left, layout.panels[0].view.left);
  }
  for (const GrowthStep& step : steps)
    for (const FigureLine& line : step.figure.lines) {
      const auto placed = layout.panels[0].view.place(line.vector);
      ASSERT_TRUE(placed);
      // place() may leave ends slightly outside the output, so its success alone does not prove
      // that the line fits.
      for (double x : {placed->x1, placed->x2}) EXPECT_TRUE(x >= 0 && x <= layout.panels[0].view.width) << x;
      for (double y : {placed->y1, placed->y2}) EXPECT_TRUE(y >= 0 && y <= layout.panels[0].view.height) << y;
    }
}

}  // namespace
}  // namespace fraktalas
