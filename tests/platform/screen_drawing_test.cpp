/*
 * Compares the rounding, lines, boxes, tiles and stencilled lines of Screen with results worked
 * out independently. Rounding is held against the standard library, lines against modelLine, a
 * slow formula that divides anew for each pixel, and batches and stencils against plain drawLine
 * calls. Most comparisons cover the whole picture, so a stray pixel fails as surely as a lacking
 * one. Revision counts and the current point are checked as well, because later drawing calls
 * start from that point. The random engines have fixed seeds, so the engines yield the same
 * sequence on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/private/screen_raster.hpp"
#include "platform/screen.hpp"

namespace fraktalas {
namespace {

int countColour(const Screen& s, int colour) {
  int n = 0;
  for (auto p : s.pixels()) n += p == colour;
  return n;
}

TEST(ScreenRounding, HalvesGoToEven) {
  struct Case {
    double v;
    long expected;
  };
  for (auto [v, expected] :
       {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}}) {
    EXPECT_EQ(roundHalfEven(v), expected) << v;
  }
  Screen s;
  s.setPixel(2.5, 3.5, 9);
  // 2.5 goes down to 2 and 3.5 up to 4, each to its even neighbour; rounding halves up would light
  // (3, 4) instead.
  EXPECT_EQ(s.at(2, 4), 9);
}

// The inline rounding against the library's round-to-nearest: halves, the neighbours of halves,
// the edge where doubles stop having fractions, the clamp, and random reals of every size.
TEST(ScreenRounding, MatchesTheLibraryRounding) {
  // The order matters: NaN is answered first and the value is clamped before the cast, since
  // converting a double that long cannot hold is undefined. nearbyint follows the current rounding
  // mode, which by default sends halves to even.
  const auto library = [](double v) {
    if (std::isnan(v)) return 0L;
    return static_cast<long>(std::nearbyint(std::clamp(v, -4e18, 4e18)));
  };
  // 0.49999999999999994 is the largest double below one half; adding 0.5 to it already rounds to
  // 1, so a rounding built as floor(v + 0.5) would fail here. The values near 4503599627370496,
  // which is 2 to the 52nd, straddle the point from which doubles are whole numbers.
  std::vector<double> values{0.0,
                             -0.0,
                             0.49999999999999994,
                             -0.49999999999999994,
                             4503599627370495.5,
                             4503599627370497.0,
                             -4503599627370495.5,
                             9007199254740993.0,
                             4e18,
                             5e18,
                             -1e300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::quiet_NaN()};
  for (int k = -1000; k <= 1000; ++k) {
    const double half = k + 0.5;
    // nextafter gives the closest doubles on both sides of each half, which must go to the nearer
    // integer and not to the even one.
    values.insert(values.end(), {half, std::nextafter(half, 1e9), std::nextafter(half, -1e9)});
  }
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-4, 20), unit(-1, 1);
  for (int i = 0; i < 100000; ++i)
    values.push_back(unit(random) * std::pow(10.0, exponent(random)));
  for (double v : values) ASSERT_EQ(roundHalfEven(v), library(v)) << std::hexfloat << v;
}

TEST(ScreenLine, BothEndPointsDrawnInEitherDirection) {
  struct Case {
    double x1, y1, x2, y2;
  };
  for (auto c :
       {Case{10, 10, 20, 13}, {20, 13, 10, 10}, {5, 100, 5, 90}, {7, 7, 7, 7}, {0, 0, 639, 479}}) {
    Screen s;
    s.drawLine(c.x1, c.y1, c.x2, c.y2, 4);
    EXPECT_EQ(s.getPixel(c.x1, c.y1), 4);
    EXPECT_EQ(s.getPixel(c.x2, c.y2), 4);
    // A line has one pixel for each step of its longer axis plus the first: from (10, 10) to (20,
    // 13) that is 10 + 1 = 11, and a single point gives 1.
    long len =
        std::max(std::labs(roundHalfEven(c.x2 - c.x1)), std::labs(roundHalfEven(c.y2 - c.y1))) + 1;
    EXPECT_EQ(countColour(s, 4), len);
    EXPECT_EQ(s.currentX(), c.x2);
    EXPECT_EQ(s.currentY(), c.y2);
  }
}

// A line that leaves the screen keeps exactly the pixels it has when moved wholly onto it.
TEST(ScreenLine, ClippedLinesKeepTheirPixels) {
  struct Case {
    double x1, y1, x2, y2;
    int shiftX, shiftY;
  };
  // The shifts bring both ends onto the screen: the first line, moved by (50, 20), runs from (0,
  // 0) to (200, 101), so the second screen draws it without clipping.
  for (auto c : {Case{-50, -20, 150, 81, 50, 20},
                 {600, 400, 700, 437, -100, -100},
                 {-3, 500, 40, 300, 10, -50},
                 {10, -170, 77, 300, 0, 170},
                 {700, 7, 100, 10, -100, 0}}) {
    Screen clipped, whole;
    clipped.drawLine(c.x1, c.y1, c.x2, c.y2, 1);
    whole.drawLine(c.x1 + c.shiftX, c.y1 + c.shiftY, c.x2 + c.shiftX, c.y2 + c.shiftY, 1);
    int lit = 0;
    for (int y = 0; y < Screen::height; ++y) {
      for (int x = 0; x < Screen::width; ++x) {
        // Where the shifted place lies off the second screen getPixel returns -1, and there is
        // nothing to compare with.
        const int moved = whole.getPixel(x + c.shiftX, y + c.shiftY);
        if (moved >= 0) {
          EXPECT_EQ(clipped.at(x, y), moved) << c.x1 << "," << c.y1 << " at " << x << "," << y;
        }
        lit += clipped.at(x, y);
      }
    }
    // Without this, a clipped line that vanished where no comparison reaches it could pass
    // unnoticed.
    EXPECT_GT(lit, 0);
  }
}

// Beyond the exact range the visible part still lies on the true line and has no gaps.
TEST(ScreenLine, FarEndPointsStillGiveTheVisibleLine) {
  struct Case {
    double x1, y1, x2, y2;
  };
  for (auto c : {Case{-1e9, -1e9 + 100, 1e9, 1e9 + 100},
                 {3e7, 200, -4e7, 300},
                 {100.25, -1e200, 300.75, 1e200}}) {
    Screen s;
    s.drawLine(c.x1, c.y1, c.x2, c.y2, 1);
    const bool steep = std::fabs(c.y2 - c.y1) > std::fabs(c.x2 - c.x1);
    int lit = 0;
    for (int y = 0; y < Screen::height; ++y) {
      for (int x = 0; x < Screen::width; ++x) {
        if (s.at(x, y) == 0) continue;
        ++lit;
        // The error is measured along the minor axis, in x for a steep line and in y otherwise, so
        // the division is by the larger difference and cannot be by zero here.
        const double error = steep ? x - (c.x1 + (y - c.y1) / (c.y2 - c.y1) * (c.x2 - c.x1))
                                   : y - (c.y1 + (x - c.x1) / (c.x2 - c.x1) * (c.y2 - c.y1));
        EXPECT_LE(std::fabs(error), 1.0) << c.x1 << " at " << x << "," << y;
      }
    }
    // A steep line must light every one of the 480 rows. The first line is y = x + 100, which
    // leaves the bottom after x = 379 and so has 380 visible pixels, the least of the flatter
    // cases.
    EXPECT_GE(lit, steep ? 480 : 380);
  }
}

// Every step of the major axis from the lower end, the minor coordinate rounded from the exact
// line by a division of its own; points off the screen are skipped. Counts the pixels it changes.
int modelLine(std::array<std::uint8_t, Screen::width * Screen::height>& pixels, long x1, long y1,
              long x2, long y2, int colour) {
  // u is the axis with the larger difference and v the other, so one loop serves both kinds of
  // line; equal differences count as not steep.
  const bool steep = std::labs(y2 - y1) > std::labs(x2 - x1);
  long u1 = steep ? y1 : x1, v1 = steep ? x1 : y1, u2 = steep ? y2 : x2, v2 = steep ? x2 : y2;
  // Starting from the lower end makes a line the same in both directions. Between (10, 10) and
  // (20, 13) the exact y at x = 15 is 11.5, which gives 12; counted from the other end it would
  // give 11.
  if (u1 > u2 || (u1 == u2 && v1 > v2)) {
    std::swap(u1, u2);
    std::swap(v1, v2);
  }
  const long du = u2 - u1, dv = std::labs(v2 - v1), sv = v2 >= v1 ? 1 : -1;
  int changed = 0;
  for (long i = 0; i <= du; ++i) {
    // Adding du before dividing by 2 * du rounds i * dv / du to the nearest integer, halves away
    // from v1. With du = 10, dv = 3 and i = 5 it is (30 + 10) / 20 = 2. A single point has du = 0
    // and must skip the division.
    const long u = u1 + i, v = du == 0 ? v1 : v1 + sv * ((2 * i * dv + du) / (2 * du));
    const long x = steep ? v : u, y = steep ? u : v;
    if (x < 0 || x >= Screen::width || y < 0 || y >= Screen::height) continue;
    auto& pixel = pixels[static_cast<std::size_t>(y * Screen::width + x)];
    // The comparison uses the masked colour, as the pixel stores it: colour 17 over a pixel of 1
    // changes nothing and is not counted.
    changed += pixel != (colour & 15);
    pixel = static_cast<std::uint8_t>(colour & 15);
  }
  return changed;
}

TEST(ScreenLine, RandomLinesMatchThePlainFormula) {
  std::mt19937 random(20240601);
  struct Range {
    double low, high;
    int lines;
  };
  const Range ranges[] = {
      {-5, 25, 3000}, {0, 640, 3000}, {-300, 900, 3000}, {-3000, 3000, 1000}, {-1e6, 1e6, 20}};
  Screen s;
  std::array<std::uint8_t, Screen::width * Screen::height> model{};
  for (std::size_t r = 0; r < std::size(ranges); ++r) {
    std::uniform_real_distribution<double> coordinate(ranges[r].low, ranges[r].high);
    // Colours up to 20 go past the sixteen that exist, so the masking to four bits is exercised
    // too.
    std::uniform_int_distribution<int> colour(0, 20);
    for (int n = 0; n < ranges[r].lines; ++n) {
      double c[4];
      // Every third line has its coordinates rounded to multiples of 0.5, since random reals would
      // almost never hit an exact half.
      for (double& v : c)
        v = n % 3 ? coordinate(random) : std::round(coordinate(random) * 2) / 2;  // halves too
      const int k = colour(random);
      const std::uint64_t before = s.revision();
      s.drawLine(c[0], c[1], c[2], c[3], k);
      const int changed = modelLine(model, roundHalfEven(c[0]), roundHalfEven(c[1]),
                                    roundHalfEven(c[2]), roundHalfEven(c[3]), k);
      // drawLine raises the revision by one for each pixel whose colour really changes, so drawing
      // over equal pixels adds nothing.
      ASSERT_EQ(s.revision() - before, static_cast<std::uint64_t>(changed))
          << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
    }
    // Neither picture is cleared between ranges, so both must receive the same lines in the same
    // order and every comparison includes the earlier ranges.
    ASSERT_EQ(s.pixels(), model) << "range " << r;
  }
}

TEST(ScreenLine, ManyLinesAtOnceLeaveWhatEachInTurnLeaves) {
  // The fields stand as x1, x2, y1, y2, unlike the arguments of drawLine, which take x1, y1, x2,
  // y2; the braced values below follow the order of the fields.
  struct Segment {
    float x1, x2, y1, y2;
  };
  std::mt19937 random(5);
  std::uniform_real_distribution<float> coordinate(-50, 700);
  std::vector<Segment> segments;
  std::vector<int> colours;
  for (int i = 0; i < 3000; ++i) {
    float x = coordinate(random), y = coordinate(random);
    // Four segments in five start exactly where the one before ended; every fifth starts afresh,
    // which breaks the chain.
    if (i % 5 != 0 && !segments.empty())
      x = segments.back().x2, y = segments.back().y2;  // chains, as in a figure
    // Odd segments reach only -0.5 to 7 pixels across, while even ones end at a new random x, so
    // short steps and long lines alternate within the chains.
    const float dx = i % 2 ? coordinate(random) / 100 : coordinate(random) - x;
    segments.push_back({x, x + dx, y, y + (i % 3 ? 0.4f : coordinate(random) - y)});
    colours.push_back(i % 17);
  }
  // Chains through ends that are not a number or far off: each line is drawn as it stands.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Segment line :
       {Segment{nan, 3, 4, 5},
        {3, 30, 5, 40},
        {30, nan, 40, 2},
        {nan, 7, 2, 9},
        {1e30f, -1e30f, 240, 240},
        {-1e30f, 20, 240, 30},
        {20, 21, 30, 31},
        {21, 21, 31, 31},
        {21, 25, 0, 4},
        {5, 6, 4, 8}}) {  // the start shares one coordinate with the end before
    segments.push_back(line);
    colours.push_back(static_cast<int>(segments.size()) % 16);
  }
  Screen atOnce, inTurn;
  atOnce.drawLines(std::span<const Segment>(segments), std::span<const int>(colours));
  // The separate calls are the reference: later segments overwrite earlier ones, so the batch must
  // keep the order of the span.
  for (std::size_t i = 0; i < segments.size(); ++i)
    inTurn.drawLine(segments[i].x1, segments[i].y1, segments[i].x2, segments[i].y2, colours[i]);
  EXPECT_EQ(atOnce.pixels(), inTurn.pixels());
  EXPECT_GE(atOnce.revision(), inTurn.revision());  // every pixel written counts, changed or not
  EXPECT_EQ(atOnce.currentX(), inTurn.currentX());
  EXPECT_EQ(atOnce.currentY(), inTurn.currentY());

  const std::uint64_t revision = atOnce.revision();
  // An empty batch has no last end point, so it must leave the current point and the revision
  // alone.
  atOnce.drawLines(std::span<const Segment>(), std::span<const int>());
  EXPECT_EQ(atOnce.currentX(), inTurn.currentX());
  EXPECT_EQ(atOnce.revision(), revision);
  // Read in field order, the first runs from x = -5 to -9 and the second from x = 700 to 800, both
  // beside the screen. The current point still moves to the end of the last one.
  const Segment offScreen[] = {{-5, -9, 3, 7}, {700, 800, 10, 10}};
  const int twoColours[] = {1, 2};
  atOnce.drawLines(std::span<const Segment>(offScreen), std::span<const int>(twoColours));
  EXPECT_EQ(atOnce.revision(), revision);  // nothing written
  EXPECT_EQ(atOnce.currentX(), 800);
}

TEST(ScreenBox, CornersIncludedInEitherOrder) {
  Screen s;
  s.drawBox(30, 20, 10, 40, 2);
  for (auto [x, y] : {std::pair{10, 20}, {30, 20}, {10, 40}, {30, 40}}) EXPECT_EQ(s.at(x, y), 2);
  // The frame is 21 by 21 pixels: two full rows of 21 and two columns of 19, with the corners
  // already counted in the rows.
  EXPECT_EQ(countColour(s, 2), 2 * 21 + 2 * 19);
  s.fillBox(50, 50, 47, 52, 3);
  EXPECT_EQ(countColour(s, 3), 4 * 3);
}

TEST(ScreenBox, FillsRowsOfEveryWidthExactly) {
  // The widths lie on and around 8 and 16, where a fill that writes several pixels at a time
  // changes from whole blocks to a remainder; 640 is the full row.
  for (const int across : {1, 7, 8, 9, 15, 16, 17, 21, 640}) {
    Screen s;
    s.fillBox(0, 9, 639, 11, 1);
    const int left = across == 640 ? 0 : 300;
    s.fillBox(left, 10, left + across - 1, 10, 6);
    for (int x = 0; x < Screen::width; ++x)
      ASSERT_EQ(s.at(x, 10), x >= left && x < left + across ? 6 : 1)
          << "width " << across << " at " << x;
    // Colour 1 filled three rows, so two stay whole and the middle one loses just the pixels
    // written over.
    EXPECT_EQ(countColour(s, 1), 2 * 640 + 640 - across) << "width " << across;
  }
}

TEST(ScreenTile, LaysTheTileFromItsCornerAndClipsToTheScreen) {
  // Two rows of three.
  const std::vector<std::uint8_t> tile = {1, 2, 3,  //
                                          4, 5, 6};
  constexpr long most = std::numeric_limits<long>::max(), least = std::numeric_limits<long>::min();
  struct Case {
    long left, top, right, bottom;
  };
  // A corner off the screen still sets where the pattern begins, and corners in reverse order, as
  // in (9, 9, 3, 3), fill nothing, unlike fillBox, which takes either order.
  for (const Case c : {Case{100, 100, 110, 104}, Case{-7, -5, 4, 3}, Case{630, 470, 700, 500},
                       Case{0, 0, 639, 479}, Case{least, least, most, most}, Case{5, 5, 5, 5},
                       Case{9, 9, 3, 3}, Case{640, 0, 700, 9}}) {
    Screen s;
    s.fillBox(0, 0, 639, 479, 9);
    s.fillTiled(c.left, c.top, c.right, c.bottom, 3, tile);
    for (long y = 0; y < Screen::height; ++y) {
      for (long x = 0; x < Screen::width; ++x) {
        const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        // The remainders are taken before subtracting because x - left would overflow when left is
        // the least long. Adding 3 keeps the sum from going negative: for x = 0 and left = -7 it
        // is 0 + 1 + 3 = 4, so column 1.
        const auto column = static_cast<std::size_t>(((x % 3) - (c.left % 3) + 3) % 3);
        const auto row = static_cast<std::size_t>(((y % 2) - (c.top % 2) + 2) % 2);
        ASSERT_EQ(s.at(int(x), int(y)), inside ? tile[row * 3 + column] : 9)
            << c.left << "," << c.top << " at " << x << "," << y;
      }
    }
  }
  Screen s;
  const std::uint64_t before = s.revision();
  s.fillTiled(0, 0, 9, 9, 0, tile);  // no columns
  s.fillTiled(0, 0, 9, 9, 7, tile);  // less than one row
  EXPECT_EQ(s.revision(), before);
  EXPECT_EQ(countColour(s, 0), Screen::width * Screen::height);
}

TEST(ScreenLine, ThroughAStencilLeavesWhatItCoversAndDrawsTheRest) {
  // Bands of rows whose pixels are open (0) or covered (1) in a pattern: on the screen, partly
  // above it, and one ending in a part row at the bottom.
  std::vector<std::uint8_t> band(3 * Screen::width + 100);
  // The pattern is three open pixels, then three covered. A row of 640 is not a multiple of six,
  // so the runs shift from row to row and steep lines meet both kinds.
  for (std::size_t i = 0; i < band.size(); ++i) band[i] = (i * 7 / 3) % 2;
  std::mt19937 random(8);
  std::uniform_real_distribution<double> across(-20, 660), near(-4, 6);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const long top : {100L, -2L, 476L}) {
    const Screen::Stencil stencil{top, band, 0};
    for (int i = 0; i < 300; ++i) {
      double x1 = across(random), y1 = top + near(random), x2 = across(random),
             y2 = top + near(random);
      if (i == 0) x2 = 1e30, y2 = -1e30;  // clipped on its way off the screen
      if (i == 1) x1 = nan;
      if (i == 2) x1 = x2 = 30.5, y1 = y2 = top + 1.5;  // a single point, halves to even
      Screen through;
      through.fillBox(0, 0, 639, 479, 7);
      Screen drawn = through;
      // drawLineToThrough starts at the current point, so moveTo must come first; it gets the same
      // unrounded start as the plain line below.
      through.moveTo(x1, y1);
      through.drawLineToThrough(x2, y2, 12, stencil);
      drawn.drawLine(x1, y1, x2, y2, 12);
      Screen::Pixels expected = drawn.pixels();
      for (std::size_t k = 0; k < band.size(); ++k) {
        const long at = top * Screen::width + static_cast<long>(k);
        // The expected picture is the plain line with each covered pixel put back to the
        // background 7. The band at -2 begins before the first pixel and the index would be
        // negative there, hence the range check.
        if (band[k] != 0 && at >= 0 && at < Screen::width * Screen::height)
          expected[std::size_t(at)] = 7;
      }
      ASSERT_EQ(through.pixels(), expected) << "line " << i << " by the band at " << top;
      ASSERT_EQ(through.currentX(), drawn.currentX()) << i;
      ASSERT_EQ(through.currentY(), drawn.currentY()) << i;
    }
  }
  Screen open, plain;  // a stencil off the screen, or with no picture, covers nothing
  open.moveTo(3, 4);
  open.drawLineToThrough(300, 200, 5, {});
  open.drawLineToThrough(9, 400, 6, {-5, band, 0});
  open.drawLineToThrough(600, 5, 3, {480, band, 0});
  // These three lines repeat the path of the calls above, each starting where the last one ended.
  plain.drawLine(3, 4, 300, 200, 5);
  plain.drawLine(300, 200, 9, 400, 6);
  plain.drawLine(9, 400, 600, 5, 3);
  EXPECT_EQ(open.pixels(), plain.pixels());
}

TEST(ScreenBox, CurrentPointIsSecondCorner) {
  Screen s;
  s.fillBox(100 - 2, 50 - 2, 100 + 2, 50 + 2, 5);
  s.drawLineTo(110, 52, 6);
  // Only a line starting at the second corner, (102, 52), lights this pixel; the first corner
  // would have given (98, 48).
  EXPECT_EQ(s.at(102, 52), 6);
  EXPECT_EQ(s.at(110, 52), 6);
}

TEST(ScreenClipping, HugeInfiniteAndNaNCoordinates) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Screen s;
  s.drawLine(-1e12, 240, 1e12, 240, 7);  // across the whole screen
  for (int x : {0, 320, 639}) EXPECT_EQ(s.at(x, 240), 7);
  EXPECT_EQ(countColour(s, 7), 640);
  s.drawLine(320, -inf, 320, inf, 8);
  EXPECT_EQ(s.at(320, 0), 8);
  EXPECT_EQ(s.at(320, 479), 8);
  s.drawLine(100, 100, nan, 5, 9);
  s.drawLine(1e308, -1e308, -1e308, 1e308, 10);
  s.drawLine(-5e5, -5e5, 5e5, 5e5, 11);  // diagonal within the safe range
  EXPECT_EQ(s.at(0, 0), 11);
  EXPECT_EQ(s.at(479, 479), 11);
  // One NaN coordinate makes the whole line draw nothing, though its other end lies on the screen.
  EXPECT_EQ(countColour(s, 9), 0);
  s.drawBox(-inf, -inf, inf, inf, 12);
  s.fillBox(nan, 0, 10, 10, 13);
  s.fillBox(-1e300, 470, 1e300, inf, 14);
  // Infinite and huge corners are cut to the screen, which leaves rows 470 to 479 at full width.
  EXPECT_EQ(countColour(s, 14), 640 * 10);
  s.setPixel(inf, nan, 1);
  s.drawCircle(320, 240, 1e12, 1);
  s.drawCircle(inf, 0, 5, 1);
  s.drawCircle(320, 240, 50, 1, nan, 1, nan);
  EXPECT_EQ(s.getPixel(nan, 0), -1);
  EXPECT_EQ(s.getPixel(-inf, 0), -1);
  EXPECT_EQ(s.getPixel(640, 0), -1);
  EXPECT_EQ(s.getPixel(-0.6, 0), -1);
  // -0.5 rounds to the even 0 and so reads column 0, while -0.6 rounds to -1 and is outside. The
  // 11 comes from the diagonal, so the calls since then must have left (0, 0) alone.
  EXPECT_EQ(s.getPixel(-0.5, 0), 11);
}

}  // namespace
}  // namespace fraktalas
