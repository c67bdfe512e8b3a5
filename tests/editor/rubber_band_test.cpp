/*
 * Draws a dotted line over an editor screen, erases it and compares the screen with a copy taken
 * beforehand. Drawing keeps the dots' positions and the pixels under them in the program's band
 * buffers and hands back a length. Erasing takes that length, so each test passes it on unchanged;
 * a length of 0 stands for no band.
 */
#include "editor/rubber_band.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/session/editor_screen.hpp"
#include "editor/editor_field.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

bool buffersClear(const RubberBandBuffers& band) {
  const auto zero = [](float v) { return v == 0; };
  return std::all_of(band.bandX.begin(), band.bandX.end(), zero) &&
         std::all_of(band.bandY.begin(), band.bandY.end(), zero) &&
         std::all_of(band.pixelSave.begin(), band.pixelSave.end(), zero);
}

class RubberBand : public ::testing::Test {
 protected:
  void SetUp() override {
    t.state().cellSize = 20;
    t->services.seedRandom(3);
    t.state().element[1] = {30, 450, 30, 250};
    t.state().elementCount = 1;
    redrawEditor(*t);
    before = t.screen.pixels();
  }
  testing::TestProgram t;
  std::array<std::uint8_t, Screen::width * Screen::height> before{};
};

TEST_F(RubberBand, DotsEveryThreePixelsFromTheStartThenPutBack) {
  float length = 0;
  // The offsets 30 and 40 make a length of exactly 50. Slots count from 1, so the last dot, k =
  // 17, lies 48 along the line at (128.8, 138.4), short of the end point.
  drawRubberBand(*t, 100, 100, 130, 140, length, 0);
  EXPECT_EQ(length, 50);
  for (int k = 1; k <= 17; ++k) {
    const double step = (k - 1) * 3.0 / 50;
    EXPECT_FLOAT_EQ(t->band.bandX[k], static_cast<float>(100 + step * 30));
    EXPECT_FLOAT_EQ(t->band.bandY[k], static_cast<float>(100 + step * 40));
    EXPECT_EQ(t.screen.getPixel(t->band.bandX[k], t->band.bandY[k]), 15) << k;
  }
  EXPECT_EQ(t->band.bandX[18], 0);  // INT(50 / 3) + 1 = 17 dots
  EXPECT_NE(t.screen.pixels(), before);
  eraseRubberBand(*t, length);
  EXPECT_EQ(t.screen.pixels(), before);
  EXPECT_TRUE(buffersClear(t->band));
  EXPECT_EQ(length, 50);
}

TEST_F(RubberBand, OverAnArrowAndOffTheScreenEdgeEverythingComesBack) {
  // The first band crosses the arrow's shaft near x = 431; the second and third run past the right
  // and bottom edges.
  for (auto [x1, y1, x2, y2, mode] : {std::array<float, 5>{20, 240, 460, 240, 0},
                                      {600, 30, 700, 30, 1},
                                      {300, 470, 300, 500, 0},
                                      {240, 200, 240, 300, 1}}) {
    float length = 0;
    drawRubberBand(*t, x1, y1, x2, y2, length, mode);
    EXPECT_EQ(t.screen.getPixel(x1, y1), mode == 0 ? 15 : 0);
    eraseRubberBand(*t, length);
    EXPECT_EQ(t.screen.pixels(), before) << x1 << "," << y1 << " to " << x2 << "," << y2;
  }
}

// The length is reported as 1, not 0, because erasing with 0 would leave the single dot on the
// screen.
TEST_F(RubberBand, ZeroLengthBandIsOneDot) {
  float length = 0;
  drawRubberBand(*t, 200, 200, 200, 200, length, 0);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(t.screen.at(200, 200), 15);
  EXPECT_EQ(t->band.bandX[2], 0);
  eraseRubberBand(*t, length);
  EXPECT_EQ(t.screen.pixels(), before);
}

TEST_F(RubberBand, NoBandMeansNothingToErase) {
  // A filled slot shows that the length alone decides: if it were used, colour 4 would appear at
  // (200, 200).
  t->band.bandX[1] = 200;
  t->band.bandY[1] = 200;
  t->band.pixelSave[1] = 4;
  eraseRubberBand(*t, 0);
  EXPECT_EQ(t.screen.pixels(), before);
  EXPECT_EQ(t->band.pixelSave[1], 4);  // untouched

  for (float bad :
       {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    // Starts at 5 so that the 0 expected below must have been written by the call.
    float length = 5;
    drawRubberBand(*t, 100, 100, bad, 100, length, 0);
    EXPECT_EQ(length, 0);
    eraseRubberBand(*t, length);
  }
  EXPECT_EQ(t.screen.pixels(), before);
}

}  // namespace
}  // namespace fraktalas
