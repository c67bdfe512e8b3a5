#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::TestProgram;

constexpr double tick = 1 / 18.2065;

int component(int k, float phase) {
  return static_cast<int>(std::floor(std::fabs(std::cos(k / 10.0 + phase)) * 50));
}

struct Phases {
  float blue, green, red;
};

// The phases that cyclePalette draws from a generator seeded like the one under test.
Phases startPhases(float seed) {
  TestProgram other;
  other.services.seedRandom(seed);
  Phases phases{};
  phases.blue = static_cast<double>(other.services.randomUnit()) * 5;
  phases.green = static_cast<double>(other.services.randomUnit()) * 5;
  phases.red = static_cast<double>(other.services.randomUnit()) * 5;
  return phases;
}

void expectFramePalette(const Screen& screen, const Phases& phases) {
  for (int k = 1; k <= 15; ++k) {
    const Rgb6 colour = screen.palette()[static_cast<std::size_t>(k)];
    EXPECT_EQ(colour.blue, component(k, phases.blue)) << k;
    EXPECT_EQ(colour.green, component(k, phases.green)) << k;
    EXPECT_EQ(colour.red, component(k, phases.red)) << k;
  }
  EXPECT_EQ(screen.palette()[0], Screen::defaultPalette()[0]);
}

TEST(CycleComponent, StaysWithinZeroToFifty) {
  EXPECT_EQ(cycleComponent(0, 0), 50);
  EXPECT_EQ(cycleComponent(0.1f, 0), 49);
  EXPECT_EQ(cycleComponent(0, static_cast<float>(std::acos(-1.0))), 49);  // |cos| just below 1
  for (int step = 0; step < 2000; ++step) {
    const float phase = step * 0.0317f;
    for (int k = 1; k <= 15; ++k) {
      const int value = cycleComponent(k / 10.0f, phase);
      ASSERT_GE(value, 0);
      ASSERT_LE(value, 50);
    }
  }
}

TEST(PalettePhases, StepAndWrapInSinglePrecision) {
  // 62.832 is 62.8320007 as a float: a phase that lands on it is not past the wrap.
  const float edge = 62.832f - 0.027f;
  ASSERT_EQ(edge + 0.027f, 62.832f);
  EXPECT_EQ(nextPalettePhases({edge, 1, 1}).blue, 62.832f);
  EXPECT_EQ(nextPalettePhases({62.832f, 62.832f, 62.832f}).green, 0);

  // Every frame adds the single constants, and the phases stay single all the way round.
  for (const PalettePhases start :
       {PalettePhases{0.5f, 1.25f, 4.75f}, PalettePhases{3.1f, 0.02f, 2.2f}}) {
    PalettePhases phases = start;
    float blue = start.blue, green = start.green, red = start.red;
    for (int frame = 1; frame <= 4000; ++frame) {
      phases = nextPalettePhases(phases);
      blue = blue + 0.027f > 62.832f ? 0 : blue + 0.027f;
      green = green + 0.033f > 62.832f ? 0 : green + 0.033f;
      red = red + 0.041f > 62.832f ? 0 : red + 0.041f;
      ASSERT_EQ(phases.blue, blue) << frame;
      ASSERT_EQ(phases.green, green) << frame;
      ASSERT_EQ(phases.red, red) << frame;
    }
  }
}

// The script runs out at the key reading of the first frame: the palette holds that frame.
TEST(CyclePalette, FirstFrameFollowsTheRandomPhases) {
  TestProgram tp;
  tp.services.seedRandom(1234.5f);
  EXPECT_TRUE(tp.run([&] { cyclePalette(*tp); }).has_value());
  expectFramePalette(tp.screen, startPhases(1234.5f));
}

// One frame, one phase step, one clock tick: after a wait of 20 readings the 21st frame shows
// the phases advanced 20 times, some 20 ticks later.
TEST(CyclePalette, OneFramePerClockTick) {
  TestProgram tp("wait 20\n");
  tp.services.seedRandom(7);
  const double start = tp.backend.secondsSinceMidnight();
  EXPECT_TRUE(tp.run([&] { cyclePalette(*tp); }).has_value());
  const double elapsed = tp.backend.secondsSinceMidnight() - start;
  EXPECT_GT(elapsed, 19 * tick);
  EXPECT_LT(elapsed, 21 * tick);
  Phases phases = startPhases(7);
  for (int frame = 1; frame <= 20; ++frame) {
    phases.blue = phases.blue + 0.027;
    phases.green = phases.green + 0.033;
    phases.red = phases.red + 0.041;
  }
  expectFramePalette(tp.screen, phases);
}

TEST(CyclePalette, AKeyEndsItAndIsConsumed) {
  TestProgram tp("wait 5\nkey x\nwait 10\n");
  tp.screen.setPaletteEntry(3, 0);
  ASSERT_FALSE(tp.run([&] { cyclePalette(*tp); }).has_value());
  EXPECT_EQ(tp.screen.palette(), Screen::defaultPalette());
  EXPECT_EQ(tp.backend.takeKey(), "");
  EXPECT_EQ(tp.services.cursorCounter(), -2);
}

TEST(CyclePalette, AButtonEndsItAndMayStillBeDown) {
  TestProgram tp("wait 3\ndown right\n");
  ASSERT_FALSE(tp.run([&] { cyclePalette(*tp); }).has_value());
  EXPECT_EQ(tp.screen.palette(), Screen::defaultPalette());
  EXPECT_EQ(tp.backend.pointer().buttons, 2);
}

TEST(CyclePalette, TheClockGoingBackAtMidnightEndsTheWait) {
  TestProgram tp("wait 3\nkey x\nwait 10\n", 86400 - 0.02);
  ASSERT_FALSE(tp.run([&] { cyclePalette(*tp); }).has_value());
  EXPECT_LT(tp.backend.secondsSinceMidnight(), 1.0);
  EXPECT_EQ(tp.screen.palette(), Screen::defaultPalette());
}

TEST(CyclePalette, PhasesWrapAfterSixtyTwoPointEightThreeTwo) {
  // About 62.832 / 0.041 = 1533 frames bring the red phase round; the run stays in range.
  TestProgram tp("wait 1700\n");
  tp.services.seedRandom(3);
  EXPECT_EQ(tp.run([&] { cyclePalette(*tp); }), 0);
  Phases phases = startPhases(3);
  for (int frame = 1; frame <= 1700; ++frame) {
    for (auto [phase, step] :
         {std::pair{&phases.blue, 0.027}, {&phases.green, 0.033}, {&phases.red, 0.041}}) {
      *phase = *phase + step;
      if (*phase > 62.832) *phase = 0;
    }
  }
  expectFramePalette(tp.screen, phases);
}

}  // namespace
}  // namespace fraktalas
