#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/screen.hpp"

namespace fraktalas {
namespace {

int countColour(const Screen& s, int colour) {
  int n = 0;
  for (auto p : s.pixels()) n += p == colour;
  return n;
}

TEST(ScreenRounding, HalvesGoToEven) {
  struct Case { double v; long expected; };
  for (auto [v, expected] : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}}) {
    EXPECT_EQ(roundHalfEven(v), expected) << v;
  }
  Screen s;
  s.setPixel(2.5, 3.5, 9);
  EXPECT_EQ(s.at(2, 4), 9);
}

TEST(ScreenLine, BothEndPointsDrawnInEitherDirection) {
  struct Case { double x1, y1, x2, y2; };
  for (auto c : {Case{10, 10, 20, 13}, {20, 13, 10, 10}, {5, 100, 5, 90}, {7, 7, 7, 7}, {0, 0, 639, 479}}) {
    Screen s;
    s.drawLine(c.x1, c.y1, c.x2, c.y2, 4);
    EXPECT_EQ(s.getPixel(c.x1, c.y1), 4);
    EXPECT_EQ(s.getPixel(c.x2, c.y2), 4);
    long len = std::max(std::labs(roundHalfEven(c.x2 - c.x1)), std::labs(roundHalfEven(c.y2 - c.y1))) + 1;
    EXPECT_EQ(countColour(s, 4), len);
    EXPECT_EQ(s.currentX(), c.x2);
    EXPECT_EQ(s.currentY(), c.y2);
  }
}

TEST(ScreenBox, CornersIncludedInEitherOrder) {
  Screen s;
  s.drawBox(30, 20, 10, 40, 2);
  for (auto [x, y] : {std::pair{10, 20}, {30, 20}, {10, 40}, {30, 40}}) EXPECT_EQ(s.at(x, y), 2);
  EXPECT_EQ(countColour(s, 2), 2 * 21 + 2 * 19);
  s.fillBox(50, 50, 47, 52, 3);
  EXPECT_EQ(countColour(s, 3), 4 * 3);
}

TEST(ScreenBox, CurrentPointIsSecondCorner) {
  Screen s;
  s.fillBox(100 - 2, 50 - 2, 100 + 2, 50 + 2, 5);
  s.drawLineTo(110, 52, 6);
  EXPECT_EQ(s.at(102, 52), 6);
  EXPECT_EQ(s.at(110, 52), 6);
}

TEST(ScreenClipping, HugeInfiniteAndNaNCoordinates) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Screen s;
  s.drawLine(-1e12, 240, 1e12, 240, 7);   // across the whole screen
  for (int x : {0, 320, 639}) EXPECT_EQ(s.at(x, 240), 7);
  EXPECT_EQ(countColour(s, 7), 640);
  s.drawLine(320, -inf, 320, inf, 8);
  EXPECT_EQ(s.at(320, 0), 8);
  EXPECT_EQ(s.at(320, 479), 8);
  s.drawLine(100, 100, nan, 5, 9);
  s.drawLine(1e308, -1e308, -1e308, 1e308, 10);
  s.drawLine(-5e5, -5e5, 5e5, 5e5, 11);    // diagonal within the safe range
  EXPECT_EQ(s.at(0, 0), 11);
  EXPECT_EQ(s.at(479, 479), 11);
  EXPECT_EQ(countColour(s, 9), 0);
  s.drawBox(-inf, -inf, inf, inf, 12);
  s.fillBox(nan, 0, 10, 10, 13);
  s.fillBox(-1e300, 470, 1e300, inf, 14);
  EXPECT_EQ(countColour(s, 14), 640 * 10);
  s.setPixel(inf, nan, 1);
  s.drawCircle(320, 240, 1e12, 1);
  s.drawCircle(inf, 0, 5, 1);
  s.drawCircle(320, 240, 50, 1, nan, 1, nan);
  EXPECT_EQ(s.getPixel(nan, 0), -1);
  EXPECT_EQ(s.getPixel(-inf, 0), -1);
  EXPECT_EQ(s.getPixel(640, 0), -1);
  EXPECT_EQ(s.getPixel(-0.6, 0), -1);
  EXPECT_EQ(s.getPixel(-0.5, 0), 11);
}

}  // namespace
}  // namespace fraktalas
