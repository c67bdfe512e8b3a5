#include "ui/about_box.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/screen_checks.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::paintPattern;
using testing::TestProgram;

TEST(AboutBox, TheScreenUnderItFitsTheSharedBuffer) {
  RubberBandBuffers band;
  EXPECT_LE(Screen::rectBytes(192, 138), band.pixelSaveBytes().size());
}

TEST(AboutBox, ClosingPutsTheScreenBackAndClearsTheBuffer) {
  for (const char* script :
       {"key x\nwait 1\n", "move 310 220\ndown\nup\n", "down right\nup right\n"}) {
    SCOPED_TRACE(script);
    TestProgram tp(script);
    paintPattern(tp.screen);
    tp->band.pixelSave.fill(3);
    const Screen before = tp.screen;
    ASSERT_FALSE(tp.run([&] { showAboutBox(*tp); }));
    EXPECT_TRUE(tp.screen.pixels() == before.pixels());
    EXPECT_TRUE(std::all_of(tp->band.pixelSave.begin(), tp->band.pixelSave.end(),
                            [](float v) { return v == 0; }));
    EXPECT_FALSE(tp.services.pointerShown());
  }
}

// With no input the script runs out while the box waits, leaving the box on the screen.
TEST(AboutBox, BoxWithFrameShadowTextsAndFace) {
  TestProgram tp;
  paintPattern(tp.screen);
  const Screen before = tp.screen;
  tp.run([&] { showAboutBox(*tp); });
  const Screen& s = tp.screen;
  EXPECT_EQ(s.at(216, 130), 15);
  EXPECT_EQ(s.at(400, 260), 8);
  EXPECT_EQ(s.at(215, 129), 0);
  EXPECT_EQ(s.at(403, 200), 0);  // shadow strips
  EXPECT_EQ(s.at(300, 264), 0);
  EXPECT_EQ(s.at(403, 135), before.at(403, 135));
  EXPECT_EQ(s.at(217, 264), before.at(217, 264));
  EXPECT_EQ(s.at(407, 200), before.at(407, 200));
  EXPECT_EQ(s.at(310, 212), 14);  // the head's top and bottom
  EXPECT_EQ(s.at(310, 232), 14);
  EXPECT_EQ(s.at(303, 218), 14);  // the left eye's left end
  // Nothing is drawn outside the box: sparks stop at the frame.
  EXPECT_TRUE(testing::sameOutside(s, before, 215, 129, 406, 266));
}

TEST(Smiley, DrawnInItsColourBetweenTheTextRows) {
  Screen screen;
  drawSmiley(screen, 310, 216, 14);
  int drawn = 0;
  for (int y = 0; y < Screen::height; ++y) {
    for (int x = 0; x < Screen::width; ++x) {
      if (screen.at(x, y) == 0) continue;
      ++drawn;
      EXPECT_EQ(screen.at(x, y), 14);
      EXPECT_TRUE(x >= 299 && x <= 321 && y >= 208 && y <= 239) << x << "," << y;
    }
  }
  EXPECT_GT(drawn, 60);
  EXPECT_EQ(screen.at(310, 226), 14);  // the lowest point of the upper mouth arc
  EXPECT_EQ(screen.at(310, 230), 14);  // and of the lower one
  EXPECT_EQ(screen.at(310, 222), 0);   // the face's middle stays open
}

double distance(int x, int y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

TEST(Sparks, NoArmLongerThanFourDots) {
  TestProgram tp;
  tp.services.seedRandom(5);
  sparkleAnimation(*tp, 320, 240, 320, 240);  // every spark grows from the one centre
  int drawn = 0;
  for (int y = 0; y < Screen::height; ++y) {
    for (int x = 0; x < Screen::width; ++x) {
      if (tp.screen.at(x, y) == 0) continue;
      ++drawn;
      EXPECT_LE(distance(x, y, 320, 240), 4 + std::sqrt(0.5)) << x << "," << y;
    }
  }
  EXPECT_GE(drawn, 12);
  EXPECT_EQ(tp.screen.at(320, 240), 0);  // the centre itself is never drawn
}

TEST(Sparks, ASparkNextToALetterHasOneRing) {
  TestProgram tp;
  tp.screen.fillBox(0, 0, 639, 479, 7);
  tp.services.seedRandom(9);
  sparkleAnimation(*tp, 100.3f, 100.6f, 100.3f, 100.6f);
  for (int y = 90; y <= 110; ++y)
    for (int x = 90; x <= 110; ++x)
      if (distance(x, y, 100.3, 100.6) > 1 + std::sqrt(0.5)) {
        EXPECT_EQ(tp.screen.at(x, y), 7) << x << "," << y;
      }

  // One random number for each ring and three for each spark: 61 sparks of one ring each.
  const float next = tp.services.randomUnit();
  tp.services.seedRandom(9);
  for (int i = 0; i < 61 * 4; ++i) tp.services.randomUnit();
  EXPECT_EQ(tp.services.randomUnit(), next);
}

}  // namespace
}  // namespace fraktalas
