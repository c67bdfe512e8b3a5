/*
 * Checks inputVector, which waits for a drag, a key or another button, and what happens on the
 * screen meanwhile: the band, the pointer, the clock and the dots that wander beside the element
 * field. Drags are played from scripts and compared with tables of results. The dots are watched
 * at each mouse reading through a back end with a callback, then compared with a model that plays
 * the same seeded random numbers. In both kinds of test the screen must come back as it was, apart
 * from the clock and a finished arrow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "app/editor_screen.hpp"
#include "editor/editor_field.hpp"
#include "editor/vector_input.hpp"
#include "platform/run_ended.hpp"
#include "support/screen_checks.hpp"
#include "support/test_program.hpp"
#include "support/wandering_dots_model.hpp"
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
  // Rows from one above the clock's cells to one below them stay empty over the full width, so
  // printing the time destroys no lattice pixel.
  for (int y = clockPen.top + 3; y < clockPen.bottom; y += 6)
    for (int x = clockPen.left + 3; x < clockPen.right; x += 6)
      if (y < testing::clockTop - 1 || y > testing::clockBottom + 1) screen.setPixel(x, y, 13);
}

// The pixels inside the larger pen, which holds the smaller, eight at a time.
std::uint64_t penHash(const Screen& screen) {
  // The state after each group feeds the next, so the same pixels in other places give another
  // value; unsigned overflow simply wraps.
  std::uint64_t hash = 14695981039346656037u;
  for (int y = clockPen.top; y <= clockPen.bottom; ++y) {
    // The last group of a row starts at 628 and reaches 635, past the pen's right edge at 630 but
    // still inside the 640-pixel row. A wider pen or a larger step would have to keep within it
    // too.
    for (int x = clockPen.left; x <= clockPen.right; x += 8) {
      std::uint64_t eight = 0;
      // Copying the bytes avoids reading them through a pointer of another type, which would break
      // the aliasing and alignment rules.
      std::memcpy(&eight, &screen.pixels()[static_cast<std::size_t>(y) * Screen::width + x],
                  sizeof eight);
      hash = (hash ^ eight) * 1099511628211u;
    }
  }
  return hash;
}

constexpr int noon = 12 * 3600;

// True when the clock's cells show one whole time of day between the two, in colour 9 on black.
bool showsAClockTime(const Screen& screen, int fromSecond, int toSecond) {
  // Tries each second in turn, both ends included, since the moment of the last printing is not
  // known exactly.
  for (int s = fromSecond; s <= toSecond; ++s) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    // A fresh screen for each time, so digits of the previous one cannot remain.
    Screen clock;
    clock.setTextColour(9);
    clock.printAt(28, 65, text);
    bool same = true;
    for (int y = testing::clockTop; y <= testing::clockBottom && same; ++y)
      for (int x = testing::clockLeft; x <= testing::clockRight && same; ++x)
        same = screen.at(x, y) == clock.at(x, y);
    if (same) return true;
  }
  return false;
}

struct DotsRun {
  // Hashes instead of screens: 2000 readings would otherwise need 2000 full copies.
  std::vector<std::uint64_t> pen;  // the pen's pixels at every mouse reading
  Screen end;
};

// One wait with the pointer over the field, played by the program or by the model.
DotsRun playDots(void (*paint)(Screen&), int readings, std::optional<testing::DotErase> model) {
  // Program and model start from the same seed, script and picture, so they can agree only if they
  // use the random numbers in the same order. The key ends the wait once the readings are over.
  WatchedProgram w("move 200 200\nwait " + std::to_string(readings) + "\nkey x", 11);
  paint(w.screen);
  DotsRun run;
  w.backend.onPoll = [&] { run.pen.push_back(penHash(w.screen)); };
  try {
    // The model takes the place of inputVector; without one, the real function plays.
    if (model) {
      testing::playWanderingDotsModel(w.program, *model);
    } else {
      float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
      std::string key;
      inputVector(w.program, buttons, key, x1, y1, x2, y2, 22, 22, done);
    }
  } catch (const RunEnded& ended) {
    // FAIL would not compile here, because it returns without a value.
    ADD_FAILURE() << "run ended: " << ended.message;
  }
  run.end = w.screen;
  return run;
}

::testing::AssertionResult sameReadings(const DotsRun& a, const DotsRun& b) {
  // Checked first, as the loop below indexes both lists by the length of one.
  if (a.pen.size() != b.pen.size())
    return ::testing::AssertionFailure() << a.pen.size() << " vs " << b.pen.size() << " readings";
  for (std::size_t i = 0; i < a.pen.size(); ++i)
    if (a.pen[i] != b.pen[i])
      return ::testing::AssertionFailure() << "the pens first differ at reading " << i + 1;
  // The hashes cover only the pen, so the whole screen is compared once at the end.
  if (a.end.pixels() != b.end.pixels())
    return ::testing::AssertionFailure() << "the screens differ at the end";
  return ::testing::AssertionSuccess();
}

int pixelsDiffering(const Screen& a, const Screen& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) n += a.pixels()[i] != b.pixels()[i];
  return n;
}

TEST(WanderingDots, MoveByTheirRuleWhereTheyMeetNothingDiagonally) {
  // In the plain pen the dots step onto nothing drawn, so it makes no difference whether a dot is
  // erased to black or the old pixel is put back: the program must match both models.
  const DotsRun program = playDots(paintPen, 2000, std::nullopt);
  EXPECT_TRUE(sameReadings(program, playDots(paintPen, 2000, testing::DotErase::black)));
  EXPECT_TRUE(sameReadings(program, playDots(paintPen, 2000, testing::DotErase::putBack)));
}

TEST(WanderingDots, PutBackWhatTheyStepOnto) {
  Screen picture;
  paintLatticePen(picture);
  const DotsRun program = playDots(paintLatticePen, 2000, std::nullopt);
  // Here only the model that puts pixels back can match, since dots do cross lattice pixels.
  EXPECT_TRUE(sameReadings(program, playDots(paintLatticePen, 2000, testing::DotErase::putBack)));
  EXPECT_TRUE(testing::sameButTheClock(program.end, picture));
  EXPECT_TRUE(showsAClockTime(program.end, noon, noon + 60));
  // Erasing to black would eat the lattice: the dots do step onto its pixels here.
  EXPECT_GT(pixelsDiffering(playDots(paintLatticePen, 2000, testing::DotErase::black).end, picture),
            0);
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
  constexpr int readings = 10000;
  const std::string script = "move 200 200\nwait " + std::to_string(readings) + "\nkey x";
  WatchedProgram w(script, 5);
  paintBusyEditor(w.program);
  const Screen before = w.screen;
  float buttons = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, done = 0;
  std::string key;
  // A RunEnded thrown from the wait would mean that the script ran out before its key was taken.
  ASSERT_NO_THROW(inputVector(w.program, buttons, key, x1, y1, x2, y2, 22, 22, done));
  EXPECT_EQ(key, "x");
  EXPECT_TRUE(testing::sameButTheClock(w.screen, before));
  EXPECT_TRUE(showsAClockTime(w.screen, noon, noon + 120));

  // Erasing to black would have damaged this screen.
  WatchedProgram black(script, 5);
  paintBusyEditor(black.program);
  testing::playWanderingDotsModel(black.program, testing::DotErase::black);
  // Proves that the comparison above can fail: with this seed the dots really do step onto drawn
  // pixels.
  EXPECT_FALSE(testing::sameButTheClock(black.screen, before));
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
