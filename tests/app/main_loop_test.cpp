/*
 * Plays scripted input through runProgram, runMenu and startUp, then inspects the state and single
 * pixels. runToTheEnd wraps the main loop, which has no end of its own here: the run stops when
 * the script is used up, and its exit code is checked. Elements are stored from slot 1, with
 * elementCount giving how many are in use. Pixels are picked where one colour tells an arrow from
 * the grid behind it.
 */
#include "app/main_loop.hpp"

#include <gtest/gtest.h>

#include "app/startup.hpp"
#include "support/scenario_files.hpp"
#include "support/screen_checks.hpp"
#include "support/test_program.hpp"
#include "ui/menu.hpp"

namespace fraktalas {
namespace {

using testing::menuClosed;
using testing::scenario;

void runToTheEnd(testing::TestProgram& t) {
  DesignSession session;
  const auto ended = t.run([&] { runProgram(*t, session); });
  // An empty result would mean that runProgram returned by itself. The assertion also guards the
  // dereference below, and it leaves only this helper, not the test that called it.
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(*ended, 0);
}

TEST(MainLoop, StoresFinishedVectorsInOrderButNoClick) {
  testing::TestProgram t(scenario("element_draw.script"));
  runToTheEnd(t);
  ASSERT_EQ(t.state().elementCount, 3);
  EXPECT_EQ(t.state().element[1], (VectorRec{30, 130, 30, 90}));
  EXPECT_EQ(t.state().element[2], (VectorRec{210, 330, 130, 250}));
  EXPECT_EQ(t.state().element[3], (VectorRec{450, 250, 450, 410}));
  EXPECT_EQ(t.state().cellSize, 20);
  // The middle of (210, 130) to (330, 250).
  EXPECT_EQ(t.screen.at(270, 190), 1);  // the second arrow's shaft
  EXPECT_EQ(t.screen.at(350, 430), 1);  // the third's
}

TEST(MainLoop, FiftyFirstVectorReplacesTheFiftieth) {
  std::string script;
  for (int i = 1; i <= 51; ++i) {
    // The end x cycles through 40, 60, ... 440 so that neighbours differ. Number 49 has k = 6 and
    // x 160, stored as 170; number 51 has k = 8 and x 200, stored as 210. Slot 50 holding 210
    // therefore shows that the last vector took it.
    const int k = (i - 1) % 21;
    script += "move 25 25\ndown\nmove " + std::to_string(20 * k + 40) + " 450\nup\n";
  }
  testing::TestProgram t(script);
  runToTheEnd(t);
  EXPECT_EQ(t.state().elementCount, 50);
  EXPECT_EQ(t.state().element[49], (VectorRec{30, 170, 30, 450}));
  EXPECT_EQ(t.state().element[50], (VectorRec{30, 210, 30, 450}));
  EXPECT_EQ(t.state().element[1], (VectorRec{30, 50, 30, 450}));
}

// A vector drawn into a slot that held a vector with a kind (the restarted element's, or the 50th
// replaced) is plain.
TEST(MainLoop, ADrawnVectorHasNoKind) {
  testing::TestProgram t(scenario("element_draw.script"));
  // Every slot starts out mirrored and staying, so a slot found plain afterwards was reset by the
  // drawing.
  t.state().elementKinds.fill({true, Growth::stays});
  runToTheEnd(t);
  ASSERT_EQ(t.state().elementCount, 3);
  for (std::size_t slot = 1; slot <= 3; ++slot) EXPECT_TRUE(t.state().elementKinds[slot].plain());
}

TEST(MainLoop, RestartEmptiesTheElementAndRebuildsTheScreenWithoutArrows) {
  testing::TestProgram t(scenario("element_restart.script"));
  runToTheEnd(t);
  EXPECT_EQ(t.state().elementCount, 0);
  EXPECT_EQ(t.state().element[2], (VectorRec{450, 450, 30, 450}));  // slots keep their contents
  EXPECT_EQ(t.state().restartFlag, 0);
  EXPECT_EQ(t.state().startCount, 1);
  EXPECT_EQ(t.state().startContour[1], defaultStartVector);
  // Samples lie midway between the grid points at 30, 50, 70 and so on, along the top and right
  // edges, where leftover arrows would show in another colour.
  for (int x = 40; x <= 420; x += 20) EXPECT_EQ(t.screen.at(x, 30), 8) << x;  // grid lines again
  for (int y = 40; y <= 420; y += 20) EXPECT_EQ(t.screen.at(450, y), 8) << y;
  EXPECT_TRUE(menuClosed(t.screen));
  EXPECT_EQ(t.screen.at(500, 46), 11);
}

TEST(MainLoop, DecliningToQuitKeepsTheElement) {
  testing::TestProgram t(scenario("element_quit_declined.script"));
  runToTheEnd(t);
  EXPECT_EQ(t.state().elementCount, 1);
  EXPECT_EQ(t.state().element[1], (VectorRec{30, 310, 30, 310}));
  // The middle of the diagonal from (30, 30) to (310, 310): the arrow is still on the screen.
  EXPECT_EQ(t.screen.at(170, 170), 1);
}

TEST(RunMenu, RunsTheChoiceWithTheSessionTold) {
  // The first key picks the contour editor from the menu and the second leaves it again.
  testing::TestProgram t("wait 1\nkey d\nwait 1\nkey x\nwait 1");
  drawMenuPanel(*t);
  DesignSession session;
  session.begin(*t);
  float buttons = 0;
  std::string key = "m";
  t.run([&] { runMenu(*t, session, buttons, key); });
  EXPECT_NE(session.title().find("initial contour"), std::string::npos) << session.title();
  EXPECT_TRUE(menuClosed(t.screen));
  EXPECT_EQ(t.screen.at(500, 46), 11);  // the editor rebuilt after the contour editor
}

TEST(RunMenu, RestartOnlyRaisesTheFlag) {
  testing::TestProgram t("wait 1\nkey i\nwait 1");
  drawMenuPanel(*t);
  DesignSession session;
  float buttons = 0;
  std::string key = "m";
  t.run([&] { runMenu(*t, session, buttons, key); });
  EXPECT_EQ(t.state().restartFlag, 1);
}

TEST(StartUp, StateAtItsInitialValuesAndTheFirstScreen) {
  testing::TestProgram t("wait 1");
  // A colour that a new Screen does not have, so the comparison below proves that startUp wiped
  // the picture.
  t.screen.fillBox(0, 0, 639, 479, 4);
  t.run([&] { startUp(*t); });
  EXPECT_EQ(t.state().iterationCount, 3);
  EXPECT_EQ(t.state().startCount, 1);
  EXPECT_EQ(t.state().startContour[1], defaultStartVector);
  EXPECT_EQ(t.state().elementCount, 0);
  EXPECT_EQ(t.state().cellSize, 0);
  EXPECT_FALSE(t->services.pointerShown());
  EXPECT_EQ(t.screen.pixels(), Screen().pixels());

  // The same program goes on into the main loop, which sets cellSize from 0 to 20 and draws the
  // editor.
  runToTheEnd(t);
  EXPECT_EQ(t.state().cellSize, 20);
  EXPECT_EQ(t.screen.at(10, 10), 15);
  EXPECT_EQ(t.screen.at(450, 450), 8);
  EXPECT_EQ(t->buttonTable[5].codeText(), "baigt");
}

TEST(StartUp, SeedsTheRandomNumbersFromTheClock) {
  // Builds a fresh program for each call, so the clock is the only thing that can make two first
  // numbers differ.
  const auto firstRandom = [](double clock) {
    testing::TestProgram t("", clock);
    startUp(*t);
    return t->services.randomUnit();
  };
  EXPECT_EQ(firstRandom(1000), firstRandom(1000));
  EXPECT_NE(firstRandom(1000), firstRandom(50000));
}

}  // namespace
}  // namespace fraktalas
