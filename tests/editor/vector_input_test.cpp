#include <gtest/gtest.h>

#include <functional>

#include "app/editor_screen.hpp"
#include "editor/editor_field.hpp"
#include "editor/vector_input.hpp"
#include "platform/run_ended.hpp"
#include "support/screen_checks.hpp"
#include "support/test_program.hpp"
#include "support/wrapped_headless_backend.hpp"

namespace fraktalas {
namespace {

constexpr double halfPastNoon = HeadlessBackend::defaultStartSeconds + 0.5;  // keeps the clock from printing in short runs

struct DragCase {
  const char* name;
  const char* script;
  float columns, rows, cellSize;
  float buttons, vectorDone, x1, y1, x2, y2;
  const char* key;
  bool arrow;
};

const DragCase dragCases[] = {
    {"clamped at the right edge", "move 25 25\ndown\nmove 600 300\nup", 22, 22, 20, 0, 1, 30, 30, 450, 310, "", true},
    {"to the top left corner", "move 200 200\ndown\nmove 100 100\nmove 0 0\nup", 22, 22, 20, 0, 1, 210, 210, 10, 10,
     "", true},
    {"press left of the first index", "move 16 100\ndown", 22, 22, 20, 1, 0, -1, -1, -1, -1, "", false},
    {"press below the field", "move 100 460\ndown", 22, 22, 20, 1, 0, -1, -1, -1, -1, "", false},
    {"right button", "move 100 100\ndown right", 22, 22, 20, 2, 0, -1, -1, -1, -1, "", false},
    {"key alone", "key x", 22, 22, 20, 0, 0, -1, -1, -1, -1, "x", false},
    {"press and release on one point", "move 100 100\ndown\nup", 22, 22, 20, 0, 1, 110, 110, 110, 110, "", false},
    {"key with the press ends the drag", "move 100 100\ndown\nkey x\nmove 300 300", 22, 22, 20, 1, 1, 110, 110, 310,
     310, "x", true},
    {"contour field, release at once", "move 12 12\ndown\nup", 63, 47, 10, 0, 1, 15, 15, 15, 15, "", false},
    {"contour field, far corner", "move 12 12\ndown\nmove 639 479\nup", 63, 47, 10, 0, 1, 15, 15, 635, 475, "",
     true},
};

TEST(InputVector, DragsSnapClampAndHandBackOtherInput) {
  for (const DragCase& c : dragCases) {
    SCOPED_TRACE(c.name);
    testing::TestProgram t(std::string(c.script) + "\nwait 1", halfPastNoon);
    t.state().cellSize = c.cellSize;
    const auto before = t.screen.pixels();
    float buttons = -1, x1 = -1, y1 = -1, x2 = -1, y2 = -1, done = -1;
    std::string key = "old";
    const auto ended = t.run([&] { inputVector(*t, buttons, key, x1, y1, x2, y2, c.columns, c.rows, done); });
    ASSERT_FALSE(ended.has_value());
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(done, c.vectorDone);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y1, c.y1);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y2, c.y2);
    if (c.arrow) {
      EXPECT_EQ(t.screen.getPixel((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2), 1);  // the shaft
    } else {
      EXPECT_EQ(t.screen.pixels(), before);  // no arrow, and the band has gone
    }
  }
}

TEST(InputVector, BandMovesOverArrowsWithoutLeavingATrace) {
  testing::TestProgram t("move 100 100\ndown\nmove 300 200\nmove 400 120\nmove 639 0\nmove 101 99\nup",
                         halfPastNoon);
  t.state().cellSize = 20;
  t.state().element[1] = {30, 450, 30, 450};
  t.state().element[2] = {30, 450, 110, 110};
  t.state().elementCount = 2;
  redrawEditor(*t);
  const auto before = t.screen.pixels();
  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
  std::string key;
  t.run([&] { inputVector(*t, buttons, key, x1, y1, x2, y2, 22, 22, done); });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(x2, 110);
  EXPECT_EQ(t.screen.pixels(), before);
}

TEST(InputVector, PointerIsShownWhileWaitingAndHiddenAfterADrag) {
  testing::TestProgram wait("move 600 300\ndown\nwait 1", halfPastNoon);
  wait.state().cellSize = 20;
  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
  std::string key;
  wait.run([&] { inputVector(*wait, buttons, key, x1, y1, x2, y2, 22, 22, done); });
  EXPECT_TRUE(wait->services.pointerShown());

  testing::TestProgram drag("move 100 100\ndown\nmove 200 200\nup", halfPastNoon);
  drag.state().cellSize = 20;
  drag.run([&] { inputVector(*drag, buttons, key, x1, y1, x2, y2, 22, 22, done); });
  EXPECT_FALSE(drag->services.pointerShown());
}

TEST(ShowClock, PrintsTheTimeInTheFirstTenthOfASecondOnly) {
  for (auto [seconds, printed] : {std::pair{45296.03, true}, {45296.09, true}, {45296.15, false}, {45296.9, false}}) {
    testing::TestProgram t("", seconds);
    showClock(*t);
    Screen expected;
    expected.setTextColour(9);
    expected.printAt(28, 65, "12:34:56");
    if (printed) {
      EXPECT_EQ(t.screen.pixels(), expected.pixels()) << seconds;
      EXPECT_EQ(t.screen.textColour(), 9);
    } else {
      EXPECT_EQ(t.screen.pixels(), Screen().pixels()) << seconds;
    }
  }
}

// Lets a test look at the screen after every poll that the program makes.
class WatchedBackend : public testing::WrappedHeadlessBackend {
 public:
  using WrappedHeadlessBackend::WrappedHeadlessBackend;
  std::function<void()> onPoll;

  void pump(PollKind kind, bool pointerShown) override {
    inner_.pump(kind, pointerShown);
    if (kind == PollKind::mouse && onPoll) onPoll();
  }
};

TEST(WanderingDots, BounceOffEverythingDrawnShowOnlyOverTheFieldAndVanish) {
  Screen screen;
  WatchedBackend backend(parseScript("move 5 5\nwait 500\nmove 200 200\nwait 4000\ndown right\nwait 1", "dots"));
  Services services(screen, backend);
  Program program(screen, services);
  services.seedRandom(11);
  program.state.cellSize = 20;
  redrawEditor(program);
  // A pen around the dots' start area with corners, diagonals and single pixels inside.
  screen.drawBox(530, 330, 620, 420, 5);
  screen.drawLine(531, 360, 560, 331, 6);
  screen.drawLine(590, 419, 619, 390, 6);
  for (int i = 0; i < 8; ++i) screen.setPixel(535 + 10 * i, 410 - 3 * i, 13);
  const Screen before = screen;

  int polls = 0, maxShown = 0, shownWhileOutside = 0;
  backend.onPoll = [&] {
    ++polls;
    int shown = 0;
    for (int y = 330; y <= 420; ++y) {
      for (int x = 530; x <= 620; ++x) {
        const int was = before.at(x, y);
        const int now = screen.at(x, y);
        if (now == was) continue;
        ASSERT_EQ(was, 0) << "a dot overwrote (" << x << ", " << y << ") at poll " << polls;
        ASSERT_TRUE(now >= 1 && now <= 14);
        ++shown;
      }
    }
    ASSERT_LE(shown, 20);
    maxShown = std::max(maxShown, shown);
    if (polls > 2 && polls <= 500) shownWhileOutside += shown;
  };
  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
  std::string key;
  try {
    inputVector(program, buttons, key, x1, y1, x2, y2, 22, 22, done);
  } catch (const RunEnded& ended) {
    FAIL() << "run ended: " << ended.message;
  }
  EXPECT_GT(polls, 4000);
  EXPECT_EQ(shownWhileOutside, 0);
  EXPECT_GE(maxShown, 15);
  EXPECT_TRUE(testing::sameButTheClock(screen, before));
}

TEST(WanderingDots, NoneInTheContourEditor) {
  testing::TestProgram t("move 200 200\nwait 300\nmove 7 7\ndown\nwait 1");
  t.state().cellSize = 10;
  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
  std::string key;
  t.run([&] { inputVector(*t, buttons, key, x1, y1, x2, y2, 63, 47, done); });
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(t.screen.pixels(), Screen().pixels());  // neither dots nor clock
}

}  // namespace
}  // namespace fraktalas
