#include "editor/vector_input.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "app/session/editor_screen.hpp"
#include "editor/editor_field.hpp"
#include "platform/run_ended.hpp"
#include "support/screen_checks.hpp"
#include "support/test_program.hpp"
#include "support/wrapped_headless_backend.hpp"

namespace fraktalas {
namespace {

constexpr double halfPastNoon =
    HeadlessBackend::defaultStartSeconds + 0.5;  // keeps the clock from printing in short runs

// One script with what inputVector must return. columns and rows are the highest cell indices
// allowed; -1 in a coordinate means that it must stay untouched.
struct DragCase {
  const char* name;
  const char* script;
  float columns, rows, cellSize;
  float buttons, vectorDone, x1, y1, x2, y2;
  const char* key;
  bool arrow;
};

// With cells of 20, a press at 25 has index INT(27 / 20) = 1 and snaps to 30; an end at x 600 has
// index 30, is held to 22 and becomes 450. A press is treated differently: at x 16 (index 0) or y
// 460 (index 23) it is not moved into the field but handed back as buttons = 1 with no vector.
const DragCase dragCases[] = {
    {"clamped at the right edge", "move 25 25\ndown\nmove 600 300\nup", 22, 22, 20, 0, 1, 30, 30,
     450, 310, "", true},
    {"to the top left corner", "move 200 200\ndown\nmove 100 100\nmove 0 0\nup", 22, 22, 20, 0, 1,
     210, 210, 10, 10, "", true},
    {"press left of the first index", "move 16 100\ndown", 22, 22, 20, 1, 0, -1, -1, -1, -1, "",
     false},
    {"press below the field", "move 100 460\ndown", 22, 22, 20, 1, 0, -1, -1, -1, -1, "", false},
    {"right button", "move 100 100\ndown right", 22, 22, 20, 2, 0, -1, -1, -1, -1, "", false},
    {"key alone", "key x", 22, 22, 20, 0, 0, -1, -1, -1, -1, "x", false},
    {"press and release on one point", "move 100 100\ndown\nup", 22, 22, 20, 0, 1, 110, 110, 110,
     110, "", false},
    {"key with the press ends the drag", "move 100 100\ndown\nkey x\nmove 300 300", 22, 22, 20, 1,
     1, 110, 110, 310, 310, "x", true},
    {"contour field, release at once", "move 12 12\ndown\nup", 63, 47, 10, 0, 1, 15, 15, 15, 15, "",
     false},
    {"contour field, far corner", "move 12 12\ndown\nmove 639 479\nup", 63, 47, 10, 0, 1, 15, 15,
     635, 475, "", true},
};

TEST(InputVector, DragsSnapClampAndHandBackOtherInput) {
  for (const DragCase& c : dragCases) {
    SCOPED_TRACE(c.name);
    // The added wait keeps the script going past its last event; a script that runs out would end
    // the run before the function returned.
    testing::TestProgram t(std::string(c.script) + "\nwait 1", halfPastNoon);
    t.state().cellSize = c.cellSize;
    const auto before = t.screen.pixels();
    // Start values that differ from the expected results, so that each output has to be written,
    // or for the coordinates of a refused press, left alone.
    float buttons = -1, x1 = -1, y1 = -1, x2 = -1, y2 = -1, done = -1;
    std::string key = "old";
    const auto ended =
        t.run([&] { inputVector(*t, buttons, key, x1, y1, x2, y2, c.columns, c.rows, done); });
    ASSERT_FALSE(ended.has_value());
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(done, c.vectorDone);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y1, c.y1);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y2, c.y2);
    if (c.arrow) {
      // For the first case the midpoint is (240, 170).
      EXPECT_EQ(t.screen.getPixel((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2), 1);  // the shaft
    } else {
      // A drag that ends on its starting point counts as done but has no length, so no arrow
      // appears.
      EXPECT_EQ(t.screen.pixels(), before);  // no arrow, and the band has gone
    }
  }
}

TEST(InputVector, BandMovesOverArrowsWithoutLeavingATrace) {
  // The last move snaps to (110, 110), where the drag began. The result has no length and draws no
  // arrow, so a single changed pixel must come from the band.
  testing::TestProgram t(
      "move 100 100\ndown\nmove 300 200\nmove 400 120\nmove 639 0\nmove 101 99\nup", halfPastNoon);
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
  // x 600 lies right of the field, so the press comes straight back and the pointer is still as it
  // was during the wait.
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
  // 45296 seconds are 12 * 3600 + 34 * 60 + 56, or 12:34:56.
  for (auto [seconds, printed] :
       {std::pair{45296.03, true}, {45296.09, true}, {45296.15, false}, {45296.9, false}}) {
    testing::TestProgram t("", seconds);
    EXPECT_EQ(showClock(*t), printed) << seconds;
    Screen expected;
    expected.setTextColour(9);
    expected.printAt(28, 65, "12:34:56");
    if (printed) {
      EXPECT_EQ(t.screen.pixels(), expected.pixels()) << seconds;
      // The text colour stays changed after printing.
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

  // The callback comes after the reading and only for mouse polls, so it sees the screen as the
  // program left it when it asked for the pointer.
  void pump(PollKind kind, bool pointerShown) override {
    inner_.pump(kind, pointerShown);
    if (kind == PollKind::mouse && onPoll) onPoll();
  }
};

TEST(WanderingDots, BounceOffEverythingDrawnShowOnlyOverTheFieldAndVanish) {
  Screen screen;
  WatchedBackend backend(
      parseScript("move 5 5\nwait 500\nmove 200 200\nwait 4000\ndown right\nwait 1", "dots"));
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
  // Copied after the last of the painting, so that a difference from here on is a dot.
  const Screen before = screen;

  int polls = 0, maxShown = 0, shownWhileOutside = 0;
  backend.onPoll = [&] {
    ++polls;
    int shown = 0;
    for (int y = 330; y <= 420; ++y) {
      for (int x = 530; x <= 620; ++x) {
        const int was = before.at(x, y);
        const int now = screen.at(x, y);
        // A dot that has the colour of the pixel beneath it goes unnoticed, so shown may be less
        // than the number of dots.
        if (now == was) continue;
        // A failed ASSERT leaves only this lambda; the wait itself goes on.
        ASSERT_TRUE(now >= 1 && now <= 14) << "(" << x << ", " << y << ") at poll " << polls;
        ++shown;
      }
    }
    ASSERT_LE(shown, 20);
    maxShown = std::max(maxShown, shown);
    // Up to reading 500 the pointer rests at (5, 5), outside the field, where no dot may show.
    if (polls > 2 && polls <= 500) shownWhileOutside += shown;
  };
  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
  std::string key;
  // Without TestProgram::run around it, the end of a run arrives here as an exception.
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

// A seeded program in the element editor's cell size whose screen the test sees at every reading.
struct WatchedProgram {
  WatchedProgram(const std::string& script, float seed)
      : backend(parseScript(script, "dots")), services(screen, backend), program(screen, services) {
    services.seedRandom(seed);
    program.state.cellSize = 20;
  }
  // Members are built in this order: the services refer to the screen and the back end, and the
  // program to the screen and the services. Moving one above what it refers to would hand over an
  // object not yet built.
  Screen screen;
  WatchedBackend backend;
  Services services;
  Program program;
};

// The clock's cells: eight at text row 28 from column 65.
constexpr int clockLeft = 64 * Screen::cellWidth, clockTop = 27 * Screen::cellHeight;
constexpr int clockRight = clockLeft + 8 * Screen::cellWidth - 1,
              clockBottom = clockTop + Screen::cellHeight - 1;

struct Pen {
  int left, top, right, bottom;
};

// Straight lines around the dots' start area: a pen with only inner corners.
constexpr Pen smallPen{530, 330, 620, 420};
// A larger pen that holds the clock's cells too, with single pixels 6 apart around them: dots
// meet the pixels and the clock's digits from every side, diagonally too.
constexpr Pen clockPen{500, 330, 630, 460};

void paintPen(Screen& screen) {
  screen.drawBox(smallPen.left, smallPen.top, smallPen.right, smallPen.bottom, 5);
}

void paintLatticePen(Screen& screen) {
  screen.drawBox(clockPen.left, clockPen.top, clockPen.right, clockPen.bottom, 5);
  for (int y = clockPen.top + 3; y < clockPen.bottom; y += 6)
    for (int x = clockPen.left + 3; x < clockPen.right; x += 6)
      if (y < clockTop - 1 || y > clockBottom + 1) screen.setPixel(x, y, 13);
}

constexpr int noon = 12 * 3600;

// True when the clock's cells show one whole time of day between the two, in colour 9 on black.
bool showsAClockTime(const Screen& screen, int fromSecond, int toSecond) {
  for (int s = fromSecond; s <= toSecond; ++s) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    Screen clock;
    clock.setTextColour(9);
    clock.printAt(28, 65, text);
    bool same = true;
    for (int y = clockTop; y <= clockBottom && same; ++y)
      for (int x = clockLeft; x <= clockRight && same; ++x)
        same = screen.at(x, y) == clock.at(x, y);
    if (same) return true;
  }
  return false;
}

// The screen after each dots' step of one wait with the pointer over the field, in the pen.
std::vector<Screen> dotSteps(int steps) {
  WatchedProgram w("move 200 200\nwait " + std::to_string(steps) + "\nkey x", 11);
  paintPen(w.screen);
  std::vector<Screen> screens;  // screens[k]: after k steps, as the next reading sees it
  w.backend.onPoll = [&] { screens.push_back(w.screen); };
  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
  std::string key;
  EXPECT_NO_THROW(inputVector(w.program, buttons, key, x1, y1, x2, y2, 22, 22, done));
  return screens;
}

// Worked out by hand from the rule for the seed 11, whose first random values give dot 1
// (-0.25, -0.25) from (553.863, 374.621) in colour 9, dot 3 (-0.25, +0.25) from (574.100,
// 363.994) in colour 6, dot 5 (-0.25, +0.25) from (574.751, 364.632) in colour 7, dot 6 (+0.25,
// +0.25) from (594.230, 374.603) in colour 9 and dot 12 (-0.25, +0.25) from (595.428, 392.268) in
// colour 2. Pixels are the positions rounded half to even.
TEST(WanderingDots, StepAndBounceByTheirRule) {
  const struct {
    int steps, x, y, colour;
    const char* what;
  } facts[] = {
      {1, 554, 374, 9, "dot 1 after its first step, at (553.613, 374.371)"},
      {1, 574, 364, 6, "dot 3 after its first step, at (573.850, 364.244)"},
      {1, 575, 365, 7, "dot 5 after its first step, at (574.501, 364.882)"},
      {1, 595, 393, 2, "dot 12 after its first step, at (595.178, 392.518)"},
      // Step 3: below dot 3, at (573.600, 365.494), stands dot 5's pixel (574, 365): dot 3 turns
      // up, to (573.350, 364.244), where going on down would have taken it to (573, 365).
      {3, 573, 364, 6, "dot 3 turned up by dot 5"},
      {40, 544, 365, 9, "dot 1 ten pixels on each axis from its start, at (543.863, 364.621)"},
      {40, 585, 402, 2, "dot 12 ten pixels on each axis from its start, at (585.428, 402.268)"},
      // Step 98 takes dot 6 to (618.730, 399.103); at step 99 the pen's right side at x 620
      // stands right of it: it turns left, to (618.480, 399.353).
      {98, 619, 399, 9, "dot 6 beside the pen's right side"},
      {99, 618, 399, 9, "dot 6 turned back by the pen's right side"},
  };
  const std::vector<Screen> screens = dotSteps(100);
  ASSERT_GT(screens.size(), 99u);
  for (const auto& fact : facts) {
    const Screen& screen = screens[static_cast<std::size_t>(fact.steps)];
    EXPECT_EQ(screen.at(fact.x, fact.y), fact.colour) << fact.what << ", step " << fact.steps;
  }
  EXPECT_EQ(screens[3].at(573, 365), 0) << "dot 3 went on down";
  EXPECT_EQ(screens[99].at(619, 399), 0) << "dot 6 went on right";
}

// A run of the dots over a painted screen until a key, looking at each reading whether a dot stands
// on a pixel that the picture holds, until one does.
struct DotsOnPicture {
  Screen before, end;  // the painted screen, and the screen when the key ended the wait
  std::string key;
  int readingsOnPicture = 0;  // counted up to the first: that a dot stepped onto the picture
};

DotsOnPicture playDotsOver(void (*paint)(Program&), int readings, float seed) {
  WatchedProgram w("move 200 200\nwait " + std::to_string(readings) + "\nkey x", seed);
  paint(w.program);
  const Screen picture = w.screen;
  DotsOnPicture run;
  run.before = picture;
  w.backend.onPoll = [&] {
    if (run.readingsOnPicture > 0) return;
    for (int y = 0; y < Screen::height; ++y)
      for (int x = 0; x < Screen::width; ++x)
        if (picture.at(x, y) != 0 && w.screen.at(x, y) != picture.at(x, y) &&
            !(clockLeft <= x && x <= clockRight && clockTop <= y && y <= clockBottom)) {
          ++run.readingsOnPicture;
          return;
        }
  };
  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
  EXPECT_NO_THROW(inputVector(w.program, buttons, run.key, x1, y1, x2, y2, 22, 22, done));
  run.end = w.screen;
  return run;
}

// The dots step onto the lattice's pixels and put back what they stepped onto: at the end the
// picture is whole but the clock.
TEST(WanderingDots, PutBackWhatTheyStepOnto) {
  Screen picture;
  paintLatticePen(picture);
  const DotsOnPicture run =
      playDotsOver([](Program& program) { paintLatticePen(program.screen); }, 2000, 11);
  EXPECT_GT(run.readingsOnPicture, 0) << "no dot stepped onto the lattice: no test of putting back";
  EXPECT_TRUE(testing::sameButTheClock(run.end, picture));
  EXPECT_TRUE(showsAClockTime(run.end, noon, noon + 60));
}

// The editor with arrows, single pixels and boxes where the dots wander, and the clock running.
void paintBusyEditor(Program& program) {
  ProgramState& state = program.state;
  state.element[1] = {30, 450, 450, 30};
  state.element[2] = {450, 230, 250, 450};
  state.elementCount = 2;
  redrawEditor(program);
  Screen& screen = program.screen;
  drawVectorArrow(screen, 480, 300, 620, 180);
  drawVectorArrow(screen, 630, 470, 470, 410);
  drawVectorArrow(screen, 560, 60, 560, 250);
  screen.drawBox(600, 380, 612, 392, 12);
  // The steps spread the pixels over x 470 to 629 and y 20 to 459 in colours 1 to 14: i = 5 gives
  // (495, 285) in colour 6. 37 has no factor in common with 160, so the 60 columns all differ.
  for (int i = 0; i < 60; ++i)
    screen.setPixel(470 + (i * 37) % 160, 20 + (i * 53) % 440, 1 + i % 14);
}

TEST(WanderingDots, LeaveTheEditorScreenIntactOverALongWait) {
  const DotsOnPicture run = playDotsOver(paintBusyEditor, 10000, 5);
  EXPECT_EQ(run.key, "x");
  EXPECT_TRUE(testing::sameButTheClock(run.end, run.before));
  EXPECT_TRUE(showsAClockTime(run.end, noon, noon + 120));
  EXPECT_GT(run.readingsOnPicture, 0)
      << "no dot stepped onto the screen's pixels: no test of leaving them intact";
}

TEST(WanderingDots, NoneInTheContourEditor) {
  // Started without halfPastNoon, so a clock would have its chance to print. The press at (7, 7)
  // has index 0, so it ends the wait as a plain button and leaves no band or arrow behind.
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
