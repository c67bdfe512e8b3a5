/*
 * Checks how an element is moved to its origin and given back, and what a whole drawing run leaves
 * on the screen and in the program state. Each test fills the state of a fresh TestProgram, runs
 * the engine on it and then reads the state or the pixels. Element and contour slots count from 1,
 * and a VectorRec is written x1, x2, y1, y2. The drawing tests before the last use an empty
 * script, which stops the run while the figure is still visible.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/engine/restore_element.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

using testing::setElement;
using testing::TestProgram;

// shiftX and shiftY are the expected origin, and firstAfter is slot 1 with that origin subtracted:
// {190, 110, 210, 170} less (110, 170) becomes {80, 0, 40, 0}.
struct NormaliseCase {
  const char* name;
  std::vector<VectorRec> element;
  float shiftX, shiftY;
  VectorRec firstAfter;
};

// In the third case x = 100 is the start of slot 1 and the end of slots 2 and 3. The end of slot 3
// is chosen, so y shifts by 180.
TEST(NormaliseElement, ChoosesTheLeftmostEndPointAsOrigin) {
  const NormaliseCase cases[] = {
      {"start point of slot 1",
       {{110, 150, 210, 170}, {150, 190, 170, 210}},
       110,
       210,
       {0, 40, 0, -40}},
      {"drawn right to left", {{190, 110, 210, 170}}, 110, 170, {80, 0, 40, 0}},
      {"equal smallest x: the last end point holding it",
       {{100, 140, 100, 60}, {140, 100, 60, 20}, {160, 100, 200, 180}},
       100,
       180,
       {0, 40, -80, -120}},
      {"later start slot wins",
       {{120, 200, 50, 50}, {200, 140, 50, 90}, {120, 180, 90, 90}},
       120,
       90,
       {0, 80, -40, -40}},
  };
  for (const NormaliseCase& t : cases) {
    TestProgram tp;
    setElement(tp.state(), t.element);
    normaliseElement(*tp);
    EXPECT_EQ(tp.state().shiftX, t.shiftX) << t.name;
    EXPECT_EQ(tp.state().shiftY, t.shiftY) << t.name;
    EXPECT_EQ(tp.state().element[1], t.firstAfter) << t.name;
    testing::restoreElement(*tp);
    EXPECT_EQ(tp.state().element[1], t.element[0]) << t.name;
  }
}

// The origin is read from slot 1 even when no vector is counted, so the shifts become 30 and 70
// while the slot keeps its values.
TEST(NormaliseElement, EmptyElementShiftsNothing) {
  TestProgram tp;
  tp.state().element[1] = {30, 50, 70, 90};
  normaliseElement(*tp);
  EXPECT_EQ(tp.state().shiftX, 30);
  EXPECT_EQ(tp.state().shiftY, 70);
  EXPECT_EQ(tp.state().element[1], (VectorRec{30, 50, 70, 90}));
}

// The empty script ends the run at the first reading of waitForClick, with the figure on the
// screen and the element already given back.
std::optional<int> executeUntilTheClick(TestProgram& tp) {
  // A value in the result means that the script ended the run, no value that executeFractal
  // returned by itself.
  return tp.run([&] { executeFractal(*tp); });
}

int countPixels(const Screen& screen, int colour) {
  int n = 0;
  for (auto pixel : screen.pixels()) n += pixel == colour;
  return n;
}

// Fractions such as 100.1f are rounded in binary, so subtracting a shift and adding it again could
// miss the last bit. The comparison is therefore exact.
TEST(ExecuteFractal, GivesTheElementBackExactlyAsDrawn) {
  TestProgram tp;
  const std::vector<VectorRec> element = {{100.1f, 140.3f, 200.7f, 160.9f},
                                          {140.3f, 180.2f, 160.9f, 200.7f}};
  setElement(tp.state(), element);
  tp.state().startCount = 1;
  tp.state().startContour[1] = defaultStartVector;
  tp.state().iterationCount = 3;
  EXPECT_TRUE(executeUntilTheClick(tp).has_value());
  EXPECT_EQ(tp.state().element[1], element[0]);
  EXPECT_EQ(tp.state().element[2], element[1]);
  EXPECT_NE(countPixels(tp.screen, 0), Screen::width * Screen::height);
}

// A single horizontal vector replaces a vector by itself, so after three passes the figure is
// still the start vector from (80, 440) to (580, 50).
TEST(ExecuteFractal, WithoutAContourTheDefaultVectorIsInstalled) {
  TestProgram tp;
  setElement(tp.state(), {{200, 240, 100, 100}});
  tp.state().startCount = 0;
  tp.state().iterationCount = 3;
  executeUntilTheClick(tp);
  EXPECT_EQ(tp.state().startCount, 1);
  EXPECT_EQ(tp.state().startContour[1], defaultStartVector);
  const VectorRec& figure = tp.state().nextContour[1];
  EXPECT_NEAR(figure.x1, 80, 1e-3);
  EXPECT_NEAR(figure.y1, 440, 1e-3);
  EXPECT_NEAR(figure.x2, 580, 1e-3);
  EXPECT_NEAR(figure.y2, 50, 1e-3);
}

// Element of two halves coloured 1 and 2 (width 40). Laid on a vector and on its reverse, the
// pixel at (150, 100) shows the colour of the figure drawn later; the third vector's figure is
// drawn too and is the one left in the contour arrays.
TEST(ExecuteFractal, DrawsOneFigurePerContourVectorInOrder) {
  // On forward the first half covers x from 100 to 200 in colour 1; on backward the second half
  // does, in colour 2. The pixel at x = 150 thus tells which was drawn last.
  const VectorRec forward{100, 300, 100, 100}, backward{300, 100, 100, 100},
      vertical{400, 400, 100, 300};
  const struct {
    VectorRec first, second;
    int colourAt150;
  } cases[] = {{forward, backward, 2}, {backward, forward, 1}};
  for (const auto& t : cases) {
    TestProgram tp;
    setElement(tp.state(), {{0, 20, 0, 0}, {20, 40, 0, 0}});
    tp.state().startCount = 3;
    tp.state().startContour[1] = t.first;
    tp.state().startContour[2] = t.second;
    tp.state().startContour[3] = vertical;
    tp.state().iterationCount = 1;
    executeUntilTheClick(tp);
    EXPECT_EQ(tp.screen.at(150, 100), t.colourAt150);
    EXPECT_EQ(tp.screen.at(400, 150), 1);
    EXPECT_EQ(tp.screen.at(400, 250), 2);
    EXPECT_NEAR(tp.state().workContour[2].y2, 300, 1e-3);
  }
}

// Three sides of 101 pixels share two corners, which gives 303 - 2 = 301. A negative count acts
// like 0.
TEST(ExecuteFractal, WithoutPassesTheContourItselfIsDrawn) {
  for (std::int16_t passes : {0, -5}) {
    TestProgram tp;
    setElement(tp.state(), {{0, 20, 0, -20}, {20, 40, -20, 0}});
    tp.state().startCount = 3;
    tp.state().startContour[1] = {100, 200, 100, 100};
    tp.state().startContour[2] = {200, 200, 100, 200};
    tp.state().startContour[3] = {200, 100, 200, 200};
    tp.state().iterationCount = passes;
    executeUntilTheClick(tp);
    EXPECT_EQ(countPixels(tp.screen, 15), 301) << passes;
    EXPECT_EQ(countPixels(tp.screen, 0), Screen::width * Screen::height - 301) << passes;
  }
}

// Even without passes, where the contour itself would be drawn, an empty element leaves the screen
// empty.
TEST(ExecuteFractal, AnEmptyElementGivesAnEmptyScreenAtEveryCount) {
  for (std::int16_t passes : {3, 0, -5}) {
    TestProgram tp;
    tp.state().element[1] = {0, 40, 0, -20};  // left over in slot 1, not counted
    tp.state().iterationCount = passes;
    executeUntilTheClick(tp);
    EXPECT_EQ(countPixels(tp.screen, 0), Screen::width * Screen::height) << passes;
    EXPECT_EQ(tp.state().startCount, 1) << passes;
  }
}

// overflowFlag is set beforehand to show that the run clears it even when nothing is drawn.
TEST(ExecuteFractal, AnElementWithoutWidthDrawsNothing) {
  TestProgram tp;
  setElement(tp.state(), {{200, 200, 100, 140}});
  tp.state().startCount = 2;
  tp.state().startContour[1] = {100, 200, 100, 100};
  tp.state().startContour[2] = {200, 200, 100, 200};
  tp.state().iterationCount = 3;
  tp.state().overflowFlag = 1;
  executeUntilTheClick(tp);
  EXPECT_EQ(countPixels(tp.screen, 0), Screen::width * Screen::height);
  EXPECT_EQ(tp.state().overflowFlag, 0);
  EXPECT_EQ(tp.state().element[1], (VectorRec{200, 200, 100, 140}));
}

TEST(ExecuteFractal, ClickThenPaletteUntilTheNextKeyThenTheEditor) {
  TestProgram tp("key a\nkey b\nwait 10\n");
  setElement(tp.state(), {{0, 20, 0, -20}, {20, 40, -20, 0}});
  tp.state().startCount = 1;
  tp.state().startContour[1] = defaultStartVector;
  tp.state().iterationCount = 4;
  tp.services.mouseShow();
  // Unlike in the tests above, the keys let executeFractal return before the script runs out, and
  // the palette must be the default again by then.
  ASSERT_FALSE(tp.run([&] { executeFractal(*tp); }).has_value());
  EXPECT_EQ(tp.screen.palette(), Screen::defaultPalette());
  EXPECT_EQ(tp.backend.takeKey(), "");
  EXPECT_EQ(tp.state().overflowFlag, 0);
}

}  // namespace
}  // namespace fraktalas
