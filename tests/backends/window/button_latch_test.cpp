/*
 * Plays short lists of presses, releases, clears and readings against a fresh latch and compares
 * what each reading gives. A press stays visible until one reading has seen it, even if the
 * release came first; a button still down shows in later readings too.
 */
#include "backends/window/button_latch.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fraktalas {
namespace {

struct Step {
  char what;  // 'p' press, 'r' release, 'c' clear, 'R' a reading that must give `buttons`
  // Button bits for p and r, the expected result for R, unused for c. With 1 held and 4 clicked,
  // the next reading is 1 | 4 = 5 and the one after it 1.
  int mask;
};

struct LatchCase {
  const char* name;
  std::vector<Step> steps;
};

TEST(ButtonLatch, APressShowsInAtLeastOneReading) {
  const LatchCase cases[] = {
      {"held across readings", {{'p', 1}, {'R', 1}, {'R', 1}, {'r', 1}, {'R', 0}}},
      {"a click between two readings shows once",
       {{'R', 0}, {'p', 1}, {'r', 1}, {'R', 1}, {'R', 0}}},
      {"a second click before the reading is the same one",
       {{'p', 2}, {'r', 2}, {'p', 2}, {'r', 2}, {'R', 2}, {'R', 0}}},
      {"a held button and a quick other one", {{'p', 1}, {'p', 4}, {'r', 4}, {'R', 5}, {'R', 1}}},
      {"a release alone shows nothing", {{'p', 1}, {'R', 1}, {'r', 1}, {'R', 0}}},
      {"cleared when the script hands over", {{'p', 1}, {'c', 0}, {'R', 0}}},
  };
  for (const LatchCase& c : cases) {
    ButtonLatch latch;
    int reading = 0;
    for (const Step& step : c.steps) {
      switch (step.what) {
        case 'p':
          latch.press(step.mask);
          break;
        case 'r':
          latch.release(step.mask);
          break;
        case 'c':
          latch.clear();
          break;
        default:
          EXPECT_EQ(latch.read(), step.mask) << c.name << ", reading " << ++reading;
          break;
      }
    }
  }
}

}  // namespace
}  // namespace fraktalas
