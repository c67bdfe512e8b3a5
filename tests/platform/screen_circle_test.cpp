/*
 * Draws circles, ellipses and arcs on a fresh Screen and judges them by the pixels left lit.
 * extentOf scans the screen for the bounding box and number of lit pixels, and litNeighbours looks
 * for gaps around one pixel. The results are compared with the rounded radius, the aspect and the
 * angles of the arc.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <optional>

#include "platform/screen.hpp"

namespace fraktalas {
namespace {

struct Extent {
  // The bounds start inverted, so the first lit pixel replaces all four; on a black screen count
  // stays 0 and left stays above right.
  int left = Screen::width, right = -1, top = Screen::height, bottom = -1, count = 0;
};

Extent extentOf(const Screen& s) {
  Extent e;
  for (int y = 0; y < Screen::height; ++y) {
    for (int x = 0; x < Screen::width; ++x) {
      if (s.at(x, y) == 0) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
      ++e.count;
    }
  }
  return e;
}

int litNeighbours(const Screen& s, int x, int y) {
  int n = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    // Off the screen getPixel gives -1, so comparing with > 0 lets a pixel at the edge be examined
    // without a bounds check.
    for (int dx = -1; dx <= 1; ++dx) n += (dx != 0 || dy != 0) && s.getPixel(x + dx, y + dy) > 0;
  }
  return n;
}

TEST(ScreenCircle, OutlinesAreClosedAndSizedByRadiusAndAspect) {
  struct Case {
    double radius;
    std::optional<double> aspect;
    int halfWidth, halfHeight;
  };
  // An aspect below 1 shrinks the height: 13.7 at 0.6 gives 8.22, so 8, and 3 at 0.5 gives 1.5, so
  // 2. Above 1 it shrinks the width instead: 20 at 2.0 is 10 by 20.
  for (auto c : {Case{10, {}, 10, 10},
                 {3, {}, 3, 3},
                 {20, 0.5, 20, 10},
                 {20, 2.0, 10, 20},
                 {3, 0.5, 3, 2},
                 {100, 0.3, 100, 30},
                 {57.3, {}, 57, 57},
                 {2.72, {}, 3, 3},
                 {13.7, 0.6, 14, 8},
                 {1, {}, 1, 1},
                 {40, 1.0, 40, 40}}) {
    Screen s;
    s.drawCircle(200, 200, c.radius, 5, {}, {}, c.aspect);
    const Extent e = extentOf(s);
    EXPECT_EQ(e.left, 200 - c.halfWidth) << c.radius;
    EXPECT_EQ(e.right, 200 + c.halfWidth) << c.radius;
    EXPECT_EQ(e.top, 200 - c.halfHeight) << c.radius;
    EXPECT_EQ(e.bottom, 200 + c.halfHeight) << c.radius;
    for (int y = e.top; y <= e.bottom; ++y) {
      for (int x = e.left; x <= e.right; ++x) {
        if (s.at(x, y) != 0) {
          EXPECT_GE(litNeighbours(s, x, y), 2) << c.radius << " at " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(s.currentX(), 200);
    EXPECT_EQ(s.currentY(), 200);
  }
}

TEST(ScreenCircle, ZeroRadiusIsTheCentre) {
  Screen s;
  s.drawCircle(30.4, 40.6, 0, 7);
  EXPECT_EQ(extentOf(s).count, 1);
  EXPECT_EQ(s.at(30, 41), 7);
}

TEST(ScreenCircle, ArcsRunCounterClockwiseFromTheRight) {
  const double pi = std::numbers::pi;
  struct Case {
    double start, end;
    bool right, top, left, bottom;  // the four extreme points of the circle
  };
  // Angles grow counter-clockwise while y grows downwards, so pi / 2 is the top point, (100, 80).
  // The arc from 5.5 to 1.0 ends below its start value and so runs on through 0, meeting the right
  // point alone.
  for (auto c : {Case{0, pi / 2, true, true, false, false},
                 {pi / 2, pi, false, true, true, false},
                 {4, 5.4, false, false, false, true},
                 {5.5, 1.0, true, false, false, false},
                 {pi, 2 * pi, true, false, true, true},
                 {3 * pi / 2, pi / 2, true, true, false, true}}) {
    Screen s;
    s.drawCircle(100, 100, 20, 3, c.start, c.end);
    EXPECT_EQ(s.at(120, 100) != 0, c.right) << c.start << ".." << c.end;
    EXPECT_EQ(s.at(100, 80) != 0, c.top) << c.start << ".." << c.end;
    EXPECT_EQ(s.at(80, 100) != 0, c.left) << c.start << ".." << c.end;
    EXPECT_EQ(s.at(100, 120) != 0, c.bottom) << c.start << ".." << c.end;
  }
}

TEST(ScreenCircle, LowerArcStaysBelowTheCentre) {
  Screen s;
  s.drawCircle(100, 100, 10, 3, 4, 5.4);
  const Extent e = extentOf(s);
  EXPECT_GT(e.top, 105);
  EXPECT_EQ(e.bottom, 110);
  EXPECT_LT(e.left, 95);
  EXPECT_GT(e.right, 105);
}

TEST(ScreenCircle, HugeCirclesAreClippedToTheScreen) {
  Screen s;
  s.drawCircle(320, 240 + 1e9, 1e9, 4);  // its top runs along row 240
  EXPECT_EQ(s.at(0, 240), 4);
  EXPECT_EQ(s.at(639, 240), 4);
  // At x = 0 the circle has dropped by 320 * 320 / 2e9, about 0.00005 of a pixel, so all 640
  // pixels of the row are lit.
  EXPECT_EQ(extentOf(s).count, 640);
  s.drawCircle(-1e15, 5, 1e300, 4, 1, 2, 1e-300);
}

}  // namespace
}  // namespace fraktalas
