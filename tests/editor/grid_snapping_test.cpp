/*
 * Checks that a coordinate is given a grid cell index and moved to that cell's centre by one
 * shared rule, first with equal coordinates on both axes, then with different ones.
 */
#include "editor/grid_snapping.hpp"

#include <gtest/gtest.h>

namespace fraktalas {
namespace {

// The expected values follow index = floor(v / cellSize + 0.1) and snapped = (index + 0.5) *
// cellSize: with cells of 20, 17.9 gives 0.995, hence 0 and 10, while 18 gives 1 and 30.
TEST(GridSnapping, IndexAndSnapAgreeWithTheTenthOfACellBias) {
  struct Case {
    float cellSize, v, index, snapped;
  };
  const Case cases[] = {
      {20, 0, 0, 10},     {20, 7.9f, 0, 10},  {20, 8, 0, 10},        {20, 17.9f, 0, 10},
      {20, 18, 1, 30},    {20, 37.9f, 1, 30}, {20, 38, 2, 50},       {20, 16, 0, 10},
      {20, 440, 22, 450}, {20, 439, 22, 450}, {20, 437.9f, 21, 430}, {20, 639, 32, 650},
      {10, 12, 1, 15},    {10, 8, 0, 5},      {10, 9, 1, 15},        {10, 630, 63, 635},
      {10, 470, 47, 475}, {20, -5, -1, -10},
  };
  for (const Case& c : cases) {
    // No case expects -99, so an output left unwritten fails.
    float column = -99, row = -99;
    cellIndex(c.cellSize, c.v, c.v, column, row);
    EXPECT_EQ(column, c.index) << "cell " << c.cellSize << " v " << c.v;
    EXPECT_EQ(row, c.index) << "cell " << c.cellSize << " v " << c.v;
    float x = c.v, y = c.v;
    snapToCell(c.cellSize, x, y);
    EXPECT_EQ(x, c.snapped) << "cell " << c.cellSize << " v " << c.v;
    EXPECT_EQ(y, c.snapped) << "cell " << c.cellSize << " v " << c.v;
  }
}

TEST(GridSnapping, AxesAreIndependent) {
  float column = 0, row = 0;
  cellIndex(20, 18, 17.9f, column, row);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(row, 0);
  float x = 18, y = 300;
  snapToCell(20, x, y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 310);
}

}  // namespace
}  // namespace fraktalas
