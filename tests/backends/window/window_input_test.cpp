/*
 * Checks who controls the input: a script while it plays, the person once it has run out. A script
 * advances by readings: read takes its next step, and pointer, takeKey and takeBreakRequest then
 * give the result. The order and kind of the readings therefore decide how far a script gets.
 */
#include "backends/window/window_input.hpp"

#include <gtest/gtest.h>

namespace fraktalas {
namespace {

// The callback holds a reference to usedUp, so the counter must outlive the input.
WindowInput scripted(const char* text, int& usedUp) {
  return WindowInput(parseScript(text, "test.txt"), [&usedUp] { ++usedUp; });
}

// The script holds a button down when it runs out; after that the person's input counts, and
// only that.
void expectPersonTookOver(WindowInput& input, int usedUp) {
  EXPECT_EQ(usedUp, 1);
  EXPECT_FALSE(input.scriptActive());
  input.read(PollKind::mouse);
  EXPECT_EQ(input.pointer().x, 100);
  EXPECT_EQ(input.pointer().y, 50);
  EXPECT_EQ(input.pointer().buttons, 0) << "the script's button is not held on";
  input.buttonPressed({7, 8}, 2);
  input.keyTyped("x");
  input.read(PollKind::mouse);
  input.read(PollKind::key);
  EXPECT_EQ(input.pointer().buttons, 2);
  EXPECT_EQ(input.takeKey(), "x");
  EXPECT_EQ(usedUp, 1) << "told once";
}

TEST(WindowInput, AScriptRunningOutOnAMouseReadingHandsOverToThePerson) {
  int usedUp = 0;
  WindowInput input = scripted("move 100 50\ndown\n", usedUp);
  input.read(PollKind::mouse);
  input.read(PollKind::mouse);
  EXPECT_EQ(input.pointer().buttons, 1);
  // The first two readings take move and down. This third one finds nothing left, which is what
  // ends the script and runs the callback.
  input.read(PollKind::mouse);
  expectPersonTookOver(input, usedUp);
}

TEST(WindowInput, AScriptRunningOutOnAKeyReadingHandsOverToThePerson) {
  int usedUp = 0;
  WindowInput input = scripted("move 100 50\ndown\nkey a\n", usedUp);
  input.read(PollKind::mouse);
  input.read(PollKind::mouse);
  input.read(PollKind::key);
  EXPECT_EQ(input.takeKey(), "a");
  // Taking the last step does not end the script yet; the next reading does.
  EXPECT_EQ(usedUp, 0);
  input.read(PollKind::key);
  expectPersonTookOver(input, usedUp);
}

TEST(WindowInput, WhileAScriptPlaysOnlyItsInputAndTheBreakCount) {
  int usedUp = 0;
  WindowInput input = scripted("move 10 20\ntype ab\nkey Ctrl+Break\nwait 5\n", usedUp);
  input.pointerMoved({300, 300});
  input.buttonPressed({300, 300}, 1);
  input.keyTyped("z");
  input.read(PollKind::mouse);
  EXPECT_EQ(input.pointer().x, 10);
  EXPECT_EQ(input.pointer().y, 20);
  EXPECT_EQ(input.pointer().buttons, 0);
  input.read(PollKind::key);
  input.read(PollKind::key);  // keys pending: the script is not asked
  EXPECT_EQ(input.takeKey(), "a");
  EXPECT_EQ(input.takeKey(), "b");
  EXPECT_EQ(input.takeKey(), "");
  // Shows that the second key reading did not move on to Ctrl+Break.
  EXPECT_FALSE(input.takeBreakRequest());
  input.read(PollKind::key);
  EXPECT_TRUE(input.takeBreakRequest());
  input.breakPressed();
  EXPECT_TRUE(input.takeBreakRequest()) << "the person's Ctrl+Break is taken during a script";
  EXPECT_FALSE(input.takeBreakRequest());
  // The wait step is still left, so the script has not run out.
  EXPECT_EQ(usedUp, 0);
}

TEST(WindowInput, TheArrowIsWhereThePointerIsWhileShown) {
  WindowInput input;
  EXPECT_EQ(input.shownPointer(), std::nullopt);
  input.pointerMoved({5, 6});
  input.showPointer(true);
  // The arrow follows the last move at once, with no reading in between.
  EXPECT_EQ(input.shownPointer(), (view::Point{5, 6}));
  input.read(PollKind::mouse);
  EXPECT_EQ(input.pointer().x, 5);
}

}  // namespace
}  // namespace fraktalas
