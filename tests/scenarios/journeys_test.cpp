// The program as one person meets it, from start to the closing wipe, looked at along the way;
// and the ways out and back of its editors and its menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/fractal_model.hpp"
#include "support/journey_runner.hpp"
#include "support/scenario_files.hpp"
#include "support/screen_checks.hpp"

namespace fraktalas {
namespace {

using testing::Checkpoint;
using testing::JourneyRun;
using testing::playJourney;
using testing::sameButTheClock;
using testing::scenario;
using testing::showsElementEditor;
using testing::showsText;

// Scripts are played through the whole program by playJourney, which keeps the screen and the
// state at named checkpoints; the tests then compare what was kept. The Journey tests share one
// long run, played once before the first of them, so they can set one checkpoint against another,
// as the closed about box against the editor before it. The tests after them play a run for each
// case and read its last moment as "end", which the inline scripts do not have to name. The
// numbers of a VectorRec go x1, x2, y1, y2.
constexpr VectorRec drawnElement[] = {
    {50, 150, 250, 250}, {150, 150, 250, 170}, {150, 250, 170, 250}, {410, 250, 250, 250}};
// Both drawings sit half a cell off the multiples of their editor's cell size: with cells of 10,
// 255 is 25 * 10 + 5, and with cells of 20 the element's 150 is 7 * 20 + 10. Each contour vector
// starts where the one before it ends.
constexpr VectorRec drawnContour[] = {
    {95, 255, 385, 145}, {255, 415, 145, 385}, {415, 575, 385, 145}};

// The tests only read the shared run, so each of them can be run alone or in another order.
class Journey : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = std::make_unique<JourneyRun>(playJourney(scenario("journey.script")));
  }
  static void TearDownTestSuite() { run.reset(); }
  // The reference points into the shared run and holds until TearDownTestSuite frees it.
  static const Checkpoint& at(const std::string& name) { return run->at(name); }

  static std::unique_ptr<JourneyRun> run;
};

// Null until SetUpTestSuite has played the script, so at() is for the tests' bodies only.
std::unique_ptr<JourneyRun> Journey::run;

// The dialog's light cyan text, white where it is OR-ed onto the red silhouette.
bool showsQuitDialog(const Screen& screen) {
  // 11 is 1011 in binary and lacks just the bit 4 that red brings, so the OR gives 1111, which is
  // 15.
  const auto dialogInk = [](int colour) { return colour == 11 || colour == 15; };
  return showsText(screen, 13, 23, "Ar tikrai norite baigti?", dialogInk);
}

void expectElementAsDrawn(const ProgramState& state) {
  // A failed ASSERT leaves this helper, not the test that called it; here it keeps the loop from
  // comparing entries past the count.
  ASSERT_EQ(state.elementCount, 4);
  // The program's arrays count from 1, the expected ones from 0.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(state.element[i], drawnElement[i - 1]) << i;
}

TEST_F(Journey, StartsInTheElementEditorAndKeepsTheVectorsAsDrawn) {
  const Checkpoint& started = at("started");
  EXPECT_EQ(started.state.elementCount, 0);
  EXPECT_EQ(started.state.iterationCount, 3);
  EXPECT_EQ(started.state.startContour[1], defaultStartVector);
  EXPECT_TRUE(showsElementEditor(started.screen, started.state));

  const Checkpoint& drawn = at("element drawn");
  expectElementAsDrawn(drawn.state);
  EXPECT_TRUE(showsElementEditor(drawn.screen, drawn.state));
}

// The two editors share cellSize: it must be 10 while the contour is drawn and 20 again on return,
// or the element editor would work on the wrong grid.
TEST_F(Journey, DrawsTheContourOnTheFineGridAndComesBackWithTheRightButton) {
  const Checkpoint& opened = at("contour editor");
  EXPECT_EQ(opened.state.cellSize, 10);
  EXPECT_EQ(opened.screen.at(20, 20), 8);    // a cell
  EXPECT_EQ(opened.screen.at(25, 22), 7);    // a grid line
  EXPECT_EQ(opened.screen.at(35, 22), 0);    // every fifth line is black
  EXPECT_EQ(opened.screen.at(5, 5), 15);     // the frame
  EXPECT_EQ(opened.screen.at(80, 440), 15);  // the default contour, dotted
  // The next pixel still has the cell's colour, which tells a dotted line from a solid one.
  EXPECT_EQ(opened.screen.at(81, 440), 8);
  EXPECT_NE(opened.screen.at(500, 46), 11);  // no menu

  const Checkpoint& drawn = at("contour drawn");
  // Three and not four: the first vector drawn takes the place of the default one at index 1.
  ASSERT_EQ(drawn.state.startCount, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(drawn.state.startContour[i], drawnContour[i - 1]) << i;
    EXPECT_TRUE(testing::midpointsInColour(drawn.screen, drawnContour[i - 1], 1)) << i;
  }

  const Checkpoint& back = at("back from the contour editor");
  EXPECT_EQ(back.state.cellSize, 20);
  EXPECT_EQ(back.state.startCount, 3);
  expectElementAsDrawn(back.state);
  EXPECT_TRUE(showsElementEditor(back.screen, back.state));
}

TEST_F(Journey, ChangesTheIterationCountOnTheRulesPage) {
  const Screen& page = at("rules page").screen;
  EXPECT_TRUE(
      showsText(page, 2, 1, "      Lange su laukeliu [Meniu] nusipieskite fraktalo elementa."));
  EXPECT_TRUE(showsText(page, 24, 1, "   Dabar iteracijus skaicius yra 3 "));
  EXPECT_TRUE(showsText(page, 25, 1, "   Ar norite ji pakeisti?(t/n)"));
  EXPECT_EQ(at("rules page").state.iterationCount, 3);

  EXPECT_TRUE(showsText(at("count typed").screen, 26, 1, "   Iveskite nauja iteraciju skaiciu:4_"));

  const Checkpoint& changed = at("count changed");
  EXPECT_EQ(changed.state.iterationCount, 4);
  EXPECT_TRUE(showsElementEditor(changed.screen, changed.state));
}

// The figure is checked twice, by the numbers left in nextContour and by the pixels, against a
// model that works from the same element but not through the program's own growing code.
TEST_F(Journey, GrowsTheFigureThatAnIndependentModelGrows) {
  const Checkpoint& figure = at("figure");
  expectElementAsDrawn(figure.state);  // moved back before the figure is shown
  EXPECT_EQ(figure.state.overflowFlag, 0);

  // The contour's last vector: the one whose result the arrays keep.
  const auto model = testing::growFigure(drawnContour[2], testing::modelElement(figure.state), 4);
  // Each pass puts the 4 vectors of the element in place of every vector, so one contour vector
  // becomes 4 * 4 * 4 * 4 = 256 after 4 passes. The loop relies on this size, and comparing by
  // index checks the order too.
  ASSERT_EQ(model.size(), 256u);
  for (int i = 1; i <= 256; ++i) {
    const VectorRec& v = figure.state.nextContour[i];
    const testing::Segment& m = model[static_cast<std::size_t>(i) - 1];
    EXPECT_NEAR(v.x1, m.x1, 1e-3) << i;
    EXPECT_NEAR(v.y1, m.y1, 1e-3) << i;
    EXPECT_NEAR(v.x2, m.x2, 1e-3) << i;
    EXPECT_NEAR(v.y2, m.y2, 1e-3) << i;
  }

  // All three figures on a bare screen, in the colours of their slots. A model point that falls
  // within rounding of a pixel's edge may land on the neighbouring pixel.
  const auto pixels =
      testing::comparePixels(figure.screen, testing::modelFigureScreen(figure.state));
  // Two nearly empty screens would agree as well, so the figure must first be seen to be there.
  EXPECT_GT(pixels.lit, 2000);
  // Half a percent of the lit pixels may differ, rounded down: 2001 lit pixels allow 10.
  EXPECT_LE(pixels.different, pixels.lit / 200) << pixels.different << " of " << pixels.lit;
  EXPECT_EQ(figure.screen.palette(), Screen::defaultPalette());
}

// The animation changes the palette alone: the pixels stay those of the figure, and leaving must
// bring the default palette back or the editor would show in wrong colours.
TEST_F(Journey, AnimatesThePaletteAndReturnsToTheEditorWithTheArrows) {
  const Checkpoint& animating = at("animating");
  EXPECT_EQ(animating.screen.pixels(), at("figure").screen.pixels());
  EXPECT_NE(animating.screen.palette(), Screen::defaultPalette());
  // Entry 0 is the background and stays black while the other colours move.
  EXPECT_EQ(animating.screen.palette()[0], (Rgb6{0, 0, 0}));
  for (const Rgb6& colour : animating.screen.palette()) {
    EXPECT_LE(colour.red, 50);
    EXPECT_LE(colour.green, 50);
    EXPECT_LE(colour.blue, 50);
  }

  const Checkpoint& back = at("back from the figure");
  EXPECT_EQ(back.screen.palette(), Screen::defaultPalette());
  expectElementAsDrawn(back.state);
  EXPECT_TRUE(showsElementEditor(back.screen, back.state));
}

// The screen to get back is the one of the checkpoint before, so this test holds only while the
// script opens the box straight from there.
TEST_F(Journey, AboutBoxPutsTheScreenBack) {
  const Screen& before = at("back from the figure").screen;
  const Checkpoint& open = at("about box");
  // Sparks may cross the letters.
  EXPECT_GT(testing::glyphShareInColour(open.screen, 10, 29, "ZALVIRAS KEMELIUTYNAS", 9), 0.9);
  EXPECT_GT(testing::glyphShareInColour(open.screen, 16, 30, "    1.1 versija", 7), 0.9);
  EXPECT_EQ(open.screen.at(216, 130), 15);  // the frame
  EXPECT_EQ(open.screen.at(310, 232), 14);  // the bottom of the face

  const Checkpoint& closed = at("about box closed");
  EXPECT_TRUE(sameButTheClock(closed.screen, before));
}

// Only the element is cleared; the 3 contour vectors and the count of 4 come from earlier steps of
// the same run.
TEST_F(Journey, RestartKeepsTheContourAndTheCount) {
  const Checkpoint& restarted = at("restarted");
  EXPECT_EQ(restarted.state.elementCount, 0);
  EXPECT_EQ(restarted.state.startCount, 3);
  EXPECT_EQ(restarted.state.iterationCount, 4);
  EXPECT_TRUE(showsElementEditor(restarted.screen, restarted.state));
  // Halfway along the first vector, from 50 to 150 at y 250; the next point, 330, is halfway
  // between 410 and 250 on the last.
  EXPECT_EQ(restarted.screen.at(100, 250), 8);  // a grid line where the first arrow was
  EXPECT_EQ(restarted.screen.at(330, 250), 8);  // and the last
}

TEST_F(Journey, QuitsThroughTheDialogAndTheWipeWithExitCodeZero) {
  const Checkpoint& dialog = at("quit dialog");
  EXPECT_TRUE(showsQuitDialog(dialog.screen));

  // The exit code is optional, so it must be there before it is read.
  ASSERT_TRUE(run->exitCode.has_value());
  EXPECT_EQ(*run->exitCode, 0);
  const Screen& end = at("end").screen;
  EXPECT_TRUE(testing::wipedBlack(end));
  // The wipe does not reach every column: those that 631 marks off still hold what they showed
  // with the dialog open.
  EXPECT_TRUE(testing::columnsKept(end, dialog.screen, 631));
}

// The pixels of a screen outside the quit dialog and its shadow.
bool sameAroundTheQuitDialog(const Screen& a, const Screen& b) {
  return testing::sameOutside(a, b, 160, 180, 385, 255);
}

TEST(EscapeKey, InTheElementEditorAnsweredNoLeavesTheEditorAsItWas) {
  const JourneyRun run = playJourney(scenario("element_escape.script"));
  // An exit code that was never set does not equal 0 either, so this also catches a run without
  // one.
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(showsQuitDialog(run.at("dialog").screen));
  EXPECT_TRUE(sameButTheClock(run.at("end").screen, run.at("before").screen));
  EXPECT_EQ(run.at("end").state.elementCount, 1);
  EXPECT_EQ(run.at("end").state.element[1], (VectorRec{50, 250, 250, 250}));
}

TEST(EscapeKey, InTheContourEditorAnsweredNoReturnsToTheElementEditor) {
  const JourneyRun run = playJourney(scenario("contour_escape.script"));
  ASSERT_EQ(run.exitCode, 0);
  const Checkpoint& dialog = run.at("dialog");
  EXPECT_TRUE(showsQuitDialog(dialog.screen));
  // The dialog hides part of the screen, so only what lies around it can show that the contour
  // editor is still beneath.
  EXPECT_TRUE(sameAroundTheQuitDialog(dialog.screen, run.at("contour editor").screen));

  const Checkpoint& end = run.at("end");
  EXPECT_EQ(end.state.cellSize, 20);
  EXPECT_EQ(end.state.startCount, 1);
  // The vector drawn before Esc is kept and stands in the default's place, so the count is still
  // 1.
  EXPECT_EQ(end.state.startContour[1], (VectorRec{95, 305, 95, 95}));
  EXPECT_EQ(end.state.elementCount, 1);
  EXPECT_TRUE(showsElementEditor(end.screen, end.state));
}

// The field where only names the case in failure messages.
struct BreakCase {
  const char* where;
  const char* script;  // ends with lines that would change the state if the run went on
};

// In the first script the break comes between down and up, so the drag must leave no vector. In
// the second, 12 is typed without Enter, so the count must stay 3. Space answers the "hit any
// key", and the lines after it must not be played.
TEST(CtrlBreak, EndsTheRunWithExitCodeZeroAndSaysSo) {
  const BreakCase cases[] = {
      {"in a drag",
       "move 50 50\ndown\nmove 200 200\nkey Ctrl+Break\nkey Space\n"
       "up\nmove 300 300\ndown\nmove 400 400\nup\n"},
      {"in the number input",
       "key m\nkey y\nwait 2\nkey t\nwait 1\ntype 12\nkey Ctrl+Break\nkey Space\n"
       "type 5\nkey Enter\nmove 100 100\ndown\nmove 200 100\nup\n"},
  };
  for (const BreakCase& c : cases) {
    const JourneyRun run = playJourney(c.script);
    ASSERT_EQ(run.exitCode, 0) << c.where;
    const Checkpoint& end = run.at("end");
    // A row above 0 means the text was found; the second message must stand right under it.
    const int row = testing::rowShowing(end.screen, "*Break*");
    EXPECT_GT(row, 0) << c.where;
    EXPECT_TRUE(showsText(end.screen, row + 1, 1, "Hit any key to return to system")) << c.where;
    EXPECT_EQ(end.state.elementCount, 0) << c.where;
    EXPECT_EQ(end.state.iterationCount, 3) << c.where;
  }
}

// Some of these inputs mean something elsewhere: Esc asks to quit, n and t answer questions, a
// press in the field can start a vector. With the menu open they must close it and do no more.
TEST(Menu, ClosedByAnInputThatIsNoCommandRunsNothing) {
  const char* answers[] = {"key x",
                           "key n",
                           "key t",
                           "key Esc",
                           "key Enter",
                           "key Left",
                           "key F1",
                           "move 300 300\ndown\nup",
                           "move 540 55\ndown\nup"};
  for (const char* answer : answers) {
    // The pointer is moved to 600 300 before the checkpoint and again after the answer, so that
    // both screens are taken with it in the same place.
    const JourneyRun run =
        playJourney(std::string("move 50 250\ndown\nmove 250 250\nup\nmove 600 300\nwait 2\n"
                                "# checkpoint before\nkey m\n") +
                    answer + "\nwait 2\nmove 600 300\nwait 2\n");
    ASSERT_EQ(run.exitCode, 0) << answer;
    const Checkpoint& end = run.at("end");
    EXPECT_TRUE(sameButTheClock(end.screen, run.at("before").screen)) << answer;
    EXPECT_EQ(end.state.elementCount, 1) << answer;
    // No restart was asked for, and the cell size of 20 shows that the contour editor did not
    // open.
    EXPECT_EQ(end.state.restartFlag, 0) << answer;
    EXPECT_EQ(end.state.cellSize, 20) << answer;
  }
}

}  // namespace
}  // namespace fraktalas
