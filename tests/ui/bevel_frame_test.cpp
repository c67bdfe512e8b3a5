/*
 * Draws a single frame on a blank screen and samples its border, its inner line and the untouched
 * middle.
 */
#include "ui/bevel_frame.hpp"

#include <gtest/gtest.h>

namespace fraktalas {
namespace {

TEST(BevelFrame, WhiteTopLeftDarkBottomRightLightGreyInside) {
  Screen screen;
  drawBevelFrame(screen, 10, 10, 450, 450);
  struct PixelCase {
    int x, y, colour;
  };
  // The light edge owns both shared corners: (10, 450) and (450, 10) are white, and grey 8 begins
  // one pixel further on.
  const PixelCase cases[] = {{450, 450, 8}, {10, 450, 15}, {11, 450, 8}, {10, 10, 15},
                             {450, 10, 15}, {450, 11, 8},  {11, 11, 7},  {449, 449, 7},
                             {11, 449, 7},  {449, 11, 7},  {12, 12, 0},  {200, 10, 15},
                             {10, 200, 15}, {200, 450, 8}, {450, 200, 8}};
  for (const PixelCase& c : cases)
    EXPECT_EQ(screen.at(c.x, c.y), c.colour) << "at (" << c.x << ", " << c.y << ")";
}

}  // namespace
}  // namespace fraktalas
