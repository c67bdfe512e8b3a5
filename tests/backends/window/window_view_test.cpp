/*
 * Checks the arithmetic between the 640x480 screen and a window: the scale to use, where the
 * picture lies, which screen pixel a window point means, and the colours of a composed row. A
 * scale is a whole factor of at least 1; only an output smaller than the screen shrinks the
 * picture below that. composeRow lays the arrow over its output row alone, so the screen keeps its
 * own pixels.
 */
#include "backends/window/window_view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fraktalas::view {
namespace {

TEST(WindowView, FittingScaleIsTheLargestWholeFactorAndAtLeastOne) {
  struct Case {
    int w, h, scale;
  };
  for (Case c : {Case{1280, 1024, 2}, Case{1920, 1050, 2}, Case{1920, 1080, 2}, Case{640, 480, 1},
                 Case{1919, 1440, 2}, Case{2560, 1440, 3}, Case{3840, 2160, 4}, Case{600, 400, 1},
                 Case{0, 0, 1}}) {
    EXPECT_EQ(fittingScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
  }
}

TEST(WindowView, AScaleThatDoesNotFitTheDesktopIsLowered) {
  struct Case {
    int requested, w, h, scale;
  };
  // 0 asks for the largest fitting scale; 16 on 3840x2160 falls to 4, since 2160 / 480 is 4.5.
  for (Case c :
       {Case{3, 1920, 1050, 2}, Case{2, 1920, 1050, 2}, Case{1, 1920, 1050, 1},
        Case{0, 1920, 1050, 2}, Case{16, 3840, 2160, 4}, Case{2, 800, 600, 1}, Case{3, 0, 0, 1}}) {
    EXPECT_EQ(openingScale(c.requested, c.w, c.h), c.scale)
        << c.requested << " on " << c.w << "x" << c.h;
  }
}

TEST(WindowView, PictureIsCentredAtAWholeFactorOrFittedWhenTheOutputIsSmaller) {
  struct Case {
    int w, h;
    Rect r;
  };
  // 1279 - 640 leaves 639, halved to 319. An output of 320x480 is too narrow, so the picture
  // shrinks to 320x240, keeping 4:3, with 120 rows above.
  for (Case c : {Case{640, 480, {0, 0, 640, 480}}, Case{1280, 960, {0, 0, 1280, 960}},
                 Case{1920, 1080, {320, 60, 1280, 960}}, Case{1279, 1000, {319, 260, 640, 480}},
                 Case{320, 480, {0, 120, 320, 240}}, Case{640, 240, {160, 0, 320, 240}}}) {
    EXPECT_EQ(pictureRect(c.w, c.h), c.r) << c.w << "x" << c.h;
  }
}

TEST(WindowView, OutputPointsMapToPicturePixelsClamped) {
  Rect letterboxed{320, 60, 1280, 960};
  struct Case {
    double x, y;
    Point p;
  };
  // At scale 2 a pixel covers two output units: (321.9 - 320) / 2 = 0.95 gives 0, and 322 gives 1.
  // NaN must be dealt with before a conversion to int, which is undefined for it.
  for (Case c : {Case{320, 60, {0, 0}}, Case{321.9, 61.9, {0, 0}}, Case{322, 62, {1, 1}},
                 Case{960, 540, {320, 240}}, Case{1599.5, 1019.5, {639, 479}}, Case{0, 0, {0, 0}},
                 Case{5000, -5, {639, 0}}, Case{NAN, INFINITY, {0, 479}}}) {
    EXPECT_EQ(pictureCoordinates(c.x, c.y, letterboxed), c.p) << c.x << "," << c.y;
  }
}

Colours testColours(const Screen& screen) {
  Colours colours{};
  for (std::size_t i = 0; i < 16; ++i) {
    Rgb8 c = expand(screen.palette()[i]);
    colours[i] = std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
  }
  // Distinct markers, written after the palette loop, let the expected rows tell outline from
  // body.
  colours[outlineIndex] = 0xAAAAAA;
  colours[bodyIndex] = 0xBBBBBB;
  return colours;
}

TEST(WindowView, RowsApplyThePaletteAndDrawTheArrowOnlyInTheShownImage) {
  Screen screen;
  screen.setGraphicsMode();
  // Red is the lowest byte: 0, 21 and 63 expand to 0, 0x55 and 0xFF, hence 0x0055FF below.
  screen.setPaletteEntry(3, 0 + 256 * 21 + 65536 * 63);
  screen.setPixel(10, 10, 3);
  screen.setPixel(12, 10, 3);
  screen.setPixel(639, 479, 15);
  Colours colours = testColours(screen);
  std::vector<std::uint32_t> row(8);

  // The row starts at column 8, so the pixels at 10 and 12 land at indexes 2 and 4.
  composeRow(screen, colours, 10, 8, row, std::nullopt);
  EXPECT_EQ(row, (std::vector<std::uint32_t>{0, 0, 0x0055FF, 0, 0x0055FF, 0, 0, 0}));

  composeRow(screen, colours, 10, 8, row, Point{10, 10});
  EXPECT_EQ(row, (std::vector<std::uint32_t>{0, 0, 0xAAAAAA, 0, 0x0055FF, 0, 0, 0}))
      << "the hot spot is the arrow's tip; beside it the picture shows";
  composeRow(screen, colours, 13, 8, row, Point{10, 10});
  EXPECT_EQ(row, (std::vector<std::uint32_t>{0, 0, 0xAAAAAA, 0xBBBBBB, 0xBBBBBB, 0xAAAAAA, 0, 0}));
  composeRow(screen, colours, 9, 8, row, Point{10, 10});
  EXPECT_EQ(row, (std::vector<std::uint32_t>(8, 0))) << "above the arrow";
  EXPECT_EQ(screen.getPixel(10, 10), 3) << "the screen never sees the arrow";

  std::vector<std::uint32_t> corner(1);
  composeRow(screen, colours, 479, 639, corner, Point{639, 479});  // clipped at the corner
  EXPECT_EQ(corner[0], 0xAAAAAAu);
  // Column 639 is 39 to the right of this pointer, beyond the arrow, so colour 15 shows.
  composeRow(screen, colours, 479, 639, corner, Point{600, 470});
  EXPECT_EQ(corner[0], 0xFFFFFFu);
}

TEST(WindowView, ComponentsExpandToEightBitsRounded) {
  EXPECT_EQ(expandComponent(0), 0);
  EXPECT_EQ(expandComponent(1), 4);  // 4.05
  EXPECT_EQ(expandComponent(21), 85);
  EXPECT_EQ(expandComponent(32), 130);  // 129.52
  EXPECT_EQ(expandComponent(42), 170);
  EXPECT_EQ(expandComponent(63), 255);
}

}  // namespace
}  // namespace fraktalas::view
