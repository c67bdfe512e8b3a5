// The figures of a whole contour computed on worker threads, against the same figures in turn.
#include "engine/private/contour_figures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/private/replacement.hpp"
#include "platform/parallel_parts.hpp"
#include "platform/run_ended.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::sameBits;
using testing::setElement;
using testing::TestProgram;
using testing::unsettledElement;
using testing::zigzagElement;

// n contour vectors turning about the screen's centre, some reaching off the screen.
std::vector<VectorRec> fanContour(int n) {
  std::vector<VectorRec> contour;
  for (int s = 0; s < n; ++s) {
    const double t = 0.13 * s;
    contour.push_back({static_cast<float>(320 - 300 * std::cos(t)),
                       static_cast<float>(320 + 250 * std::cos(t)),
                       static_cast<float>(240 + 260 * std::sin(t + 1)),
                       static_cast<float>(240 - 195 * std::sin(t + 1))});
  }
  return contour;
}

struct FigureCase {
  const char* name;
  std::vector<VectorRec> element;
  std::int16_t passes;
  int contourVectors;
  bool drawn;  // whether any pixel is lit
};

void prepare(ProgramState& state, const FigureCase& t) {
  setElement(state, t.element);
  if (t.element.empty()) state.element[1] = {0, 40, 0, -20};  // gives the empty element a width
  state.iterationCount = t.passes;
  state.startCount = static_cast<std::int16_t>(t.contourVectors);
  const std::vector<VectorRec> contour = fanContour(t.contourVectors);
  for (int s = 1; s <= t.contourVectors; ++s)
    state.startContour[s] = contour[static_cast<std::size_t>(s) - 1];
  // Left over from an earlier run: what the figures do not write must stay as it is.
  for (int i = 1; i <= maxContourVectors; ++i) {
    state.workContour[i] = {static_cast<float>(i), 1, 2, 3};
    state.nextContour[i] = {4, static_cast<float>(i), 5, 6};
  }
  state.overflowFlag = 0.5f;
}

int litPixels(const Screen& screen) {
  int n = 0;
  for (auto pixel : screen.pixels()) n += pixel != 0;
  return n;
}

// The figures by definition: replaceAndDraw on each contour vector in turn.
void replaceAndDrawEach(Program& program) {
  ProgramState& state = program.state;
  for (int s = 1; s <= state.startCount; ++s) {
    state.workContour[1] = state.startContour[s];
    replaceAndDraw(program, state.elementCount, state.iterationCount);
  }
}

::testing::AssertionResult sameOutcome(TestProgram& actual, TestProgram& expected) {
  if (actual.screen.pixels() != expected.screen.pixels())
    return ::testing::AssertionFailure() << "pixels differ";
  if (actual.state().overflowFlag != expected.state().overflowFlag)
    return ::testing::AssertionFailure() << "overflowFlag " << actual.state().overflowFlag;
  for (int i = 1; i <= maxContourVectors; ++i) {
    if (!sameBits(actual.state().workContour[i], expected.state().workContour[i]))
      return ::testing::AssertionFailure() << "workContour slot " << i;
    if (!sameBits(actual.state().nextContour[i], expected.state().nextContour[i]))
      return ::testing::AssertionFailure() << "nextContour slot " << i;
  }
  return ::testing::AssertionSuccess();
}

TEST(ContourFigures, InTurnAndConcurrentlyTheSameAsEachVectorInTurn) {
  const FigureCase cases[] = {
      {"zigzag of 4 on one vector", zigzagElement(4), 3, 1, true},
      {"zigzag of 4", zigzagElement(4), 3, 50, true},
      {"zigzag of 18 past the limit", zigzagElement(18), 3, 50, true},
      {"zigzag of 50 far past the limit", zigzagElement(50), 7, 7, true},
      {"unsettled, walked", unsettledElement(), 1000, 50, true},
      {"unsettled, long walks", unsettledElement(), 32767, 5, true},
      {"unsettled, few passes", unsettledElement(), 3, 2, true},
      {"one vector, walked", {{0, 20, 0, -3}}, 500, 50, true},
      {"with a zero-length vector",
       {{0, 20, 0, -20}, {20, 20, -20, -20}, {20, 40, -20, 0}},
       5,
       3,
       true},
      {"no passes", zigzagElement(3), 0, 50, true},
      {"negative passes", zigzagElement(3), -4, 5, true},
      {"no width", {{0, 0, 0, -20}, {0, 0, -20, -40}}, 3, 50, false},
      {"empty element", {}, 3, 50, false},
      {"no contour", zigzagElement(3), 3, 0, false},
  };
  for (const FigureCase& t : cases) {
    TestProgram expected;
    prepare(expected.state(), t);
    replaceAndDrawEach(*expected);
    EXPECT_EQ(litPixels(expected.screen) > 0, t.drawn) << t.name;

    TestProgram inTurn;
    prepare(inTurn.state(), t);
    drawFiguresInTurn(*inTurn);
    EXPECT_TRUE(sameOutcome(inTurn, expected)) << t.name << " in turn";
    for (int workers : {2, 5, usableCores()}) {
      TestProgram concurrent;
      prepare(concurrent.state(), t);
      drawFiguresConcurrently(*concurrent, workers);
      EXPECT_TRUE(sameOutcome(concurrent, expected)) << t.name << " with " << workers << " workers";
      TestProgram decided;
      prepare(decided.state(), t);
      drawContourFigures(*decided, workers);
      EXPECT_TRUE(sameOutcome(decided, expected))
          << t.name << " with up to " << workers << " workers";
    }
  }
}

// Workers only for figures that take long to compute, never more than there are figures left,
// and fewer for figures whose drawing would keep the workers waiting.
TEST(ContourFigures, WorkersOnlyWhereTheyPay) {
  ReplacementResult regular;  // a figure of 5094 vectors from three passes of 50
  regular.finalCount = 5094;
  regular.laidVectors = 5094 + 102 + 2;
  ReplacementResult longWalks = regular;
  longWalks.walkSteps = 2 * 32765;
  EXPECT_EQ(workersWorthStarting(regular, 49, 16), 1);
  EXPECT_EQ(workersWorthStarting(longWalks, 49, 1), 1);
  EXPECT_EQ(workersWorthStarting(longWalks, 1, 16), 1);
  EXPECT_EQ(workersWorthStarting(longWalks, 3, 16), 3);
  EXPECT_EQ(workersWorthStarting(longWalks, 49, 8), 8);
  ReplacementResult fewVectors = longWalks;  // drawn at once, so the workers' pace sets the time
  fewVectors.finalCount = 2;
  EXPECT_EQ(workersWorthStarting(fewVectors, 49, 64), 49);
  ReplacementResult shorterWalks = regular;  // computed in the time of drawing it 8 times
  shorterWalks.laidVectors = 0;
  shorterWalks.walkSteps = 8 * 5094 * 15 / 60;
  EXPECT_EQ(workersWorthStarting(shorterWalks, 49, 64), 8);
}

// The headless back end with a Ctrl+Break pressed at every pump that only keeps the window alive.
class BreakWhileComputing : public Backend {
 public:
  void pump(PollKind kind, bool pointerShown) override {
    if (kind == PollKind::keepAlive) breakPending_ = true;
    inner_.pump(kind, pointerShown);
  }
  PointerState pointer() const override { return inner_.pointer(); }
  std::string takeKey() override { return inner_.takeKey(); }
  bool takeBreakRequest() override {
    const bool pressed = std::exchange(breakPending_, false) || inner_.takeBreakRequest();
    breaksTaken += pressed;
    return pressed;
  }
  double secondsSinceMidnight() override { return inner_.secondsSinceMidnight(); }
  void presentNow(bool pointerShown) override { inner_.presentNow(pointerShown); }
  void sleepFor(double seconds) override { inner_.sleepFor(seconds); }

  int breaksTaken = 0;

 private:
  HeadlessBackend inner_{Script{}};
  bool breakPending_ = false;
};

int runningThreads() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ++n;
  return n;
}

// The break's "Hit any key" wait meets the end of the empty script, which ends the run too.
TEST(ContourFigures, BreakDuringTheComputationEndsTheRunWithNoThreadLeft) {
  for (int contourVectors : {1, 50}) {
    Screen screen;
    BreakWhileComputing backend;
    Services services(screen, backend);
    auto program = std::make_unique<Program>(screen, services);
    prepare(program->state, {"unsettled", unsettledElement(), 32767, contourVectors, true});
    const int threadsBefore = runningThreads();
    std::optional<RunEnded> ended;
    try {
      executeFractal(*program);
    } catch (const RunEnded& end) {
      ended = end;
    }
    ASSERT_TRUE(ended.has_value()) << contourVectors;
    EXPECT_EQ(ended->exitCode, 0) << contourVectors;
    EXPECT_EQ(backend.breaksTaken, 1) << contourVectors;
    EXPECT_EQ(runningThreads(), threadsBefore) << contourVectors;
  }
}

}  // namespace
}  // namespace fraktalas
