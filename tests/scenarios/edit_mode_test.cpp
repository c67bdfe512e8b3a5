// The element's edit mode in whole runs: its keys and drags, one step of undo for every edit,
// the strip's words, and the element editor's own screen when it is left.
#include <gtest/gtest.h>

#include "app/session/design_session.hpp"
#include "app/session/design_state.hpp"
#include "app/session/editor_screen.hpp"
#include "app/startup.hpp"
#include "core/place.hpp"
#include "files/design_file.hpp"
#include "support/screen_checks.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

Design arrowhead() {
  return readDesignFile(std::string(FRAKTALAS_GALLERY_DIR) + "/sierpinski-arrowhead.json");
}

struct EditRun {
  explicit EditRun(const std::string& script) : test(script), session(start()) {
    exit = test.run([&] { runProgram(*test, session); });
  }
  static DesignStart start() {
    DesignStart start;
    start.design = arrowhead();
    return start;
  }
  Design design() { return designOf(test.state()); }

  testing::TestProgram test;
  DesignSession session;
  std::optional<int> exit;
};

// The person of the gallery's promise: the arrowhead's middle vector picked with Tab and
// mirrored, the mode left, the different figure there, then Ctrl+Z takes the mirror back.
TEST(EditMode, MirrorsThePickedVectorAndUndoesIt) {
  EditRun mirrored("wait 3\nkey Ctrl+D\nwait 2\nkey Tab\nwait 2\nkey f\nwait 2\nkey Esc\nwait 3\n");
  ASSERT_EQ(mirrored.exit, 0);
  EXPECT_EQ(mirrored.design().kindOf(1), (VectorKind{true, Growth::grows}));
  EXPECT_EQ(mirrored.design().element, arrowhead().element);
  EXPECT_TRUE(testing::showsElementEditor(mirrored.test.screen, mirrored.test.state()));
  EXPECT_EQ(mirrored.test->place(), Place::elementEditor);
  // The element editor marks the vectors with a kind a quarter along them, in cyan for the
  // mirrored ones: the first at (75, 286.7), the middle at (200, 156.8).
  EXPECT_EQ(mirrored.test.screen.at(75, 287), kindMarkMirrored);
  EXPECT_EQ(mirrored.test.screen.at(200, 157), kindMarkMirrored);

  EditRun undone(
      "wait 3\nkey Ctrl+D\nwait 2\nkey Tab\nwait 2\nkey f\nwait 2\nkey Esc\nwait 3\n"
      "key Ctrl+Z\nwait 3\n");
  EXPECT_EQ(undone.design(), arrowhead());
  EXPECT_NE(undone.test.screen.at(200, 157), kindMarkMirrored) << "the middle's mark went with it";
  EXPECT_EQ(undone.test.screen.at(75, 287), kindMarkMirrored);
}

// The mirrored middle grows another curve than the arrowhead's; undone, the arrowhead's figure
// comes back and Ctrl+S writes the arrowhead as it was.
TEST(EditMode, TheMirroredMiddleGrowsAnotherCurveUntilUndone) {
  const std::string grow = "key m\nwait 2\nkey v\nwait 5\n";
  EditRun plain("wait 3\n" + grow);
  EditRun mirrored("wait 3\nkey Ctrl+D\nwait 2\nkey Tab\nwait 2\nkey f\nwait 2\nkey Esc\nwait 3\n" +
                   grow);
  EXPECT_NE(mirrored.test.screen.pixels(), plain.test.screen.pixels());
  EditRun undone(
      "wait 3\nkey Ctrl+D\nwait 2\nkey Tab\nwait 2\nkey f\nwait 2\nkey Esc\nwait 3\n"
      "key Ctrl+Z\nwait 3\n" +
      grow);
  EXPECT_EQ(undone.test.screen.pixels(), plain.test.screen.pixels());
}

// Inside the mode the strip names the picked vector and its kind, and the keys.
TEST(EditMode, TheStripSaysThePickedVectorAndTheKeys) {
  EditRun run("wait 3\nkey Ctrl+D\nwait 2\nkey Tab\nwait 2\nkey k\nwait 2\n");
  const StatusText& status = run.test.backend.status();
  EXPECT_NE(status.line1.find("vector 2 of 3: stays"), std::string::npos) << status.line1;
  EXPECT_NE(status.line2.find("Tab next"), std::string::npos) << status.line2;
  EXPECT_EQ(run.test->place(), Place::elementEdit);
}

// Every edit a step: delete, split and turn round undone one by one.
TEST(EditMode, EveryEditIsOneStepOfUndo) {
  const std::string edits =
      "wait 3\nkey Ctrl+D\nwait 2\nkey x\nwait 2\nkey s\nwait 2\nkey r\nwait 2\n";
  EditRun run(edits + "key Esc\nwait 2\n");
  const Design after = run.design();
  // The first deleted, the new first (the top, 150..350) split at 250, its first half turned.
  ASSERT_EQ(after.element.size(), 3u);
  EXPECT_EQ(after.element[0], (VectorRec{250, 150, 156.79492f, 156.79492f}));
  EXPECT_EQ(after.element[1], (VectorRec{250, 350, 156.79492f, 156.79492f}));
  EXPECT_EQ(after.kindOf(1), VectorKind{}) << "the halves keep the top's kind";

  EditRun twoBack(edits + "key Esc\nwait 2\nkey Ctrl+Z\nwait 2\nkey Ctrl+Z\nwait 2\n");
  EXPECT_EQ(twoBack.design().element.size(), 2u) << "back to the deletion alone";
}

// A press near an end drags it; the release snaps it to the grid, as drawing does.
TEST(EditMode, ADragMovesAnEndOntoTheGrid) {
  EditRun run(
      "wait 3\nkey Ctrl+D\nwait 2\nmove 52 328\ndown\nwait 2\nmove 95 371\nwait 2\nup\n"
      "wait 2\nkey Esc\nwait 2\n");
  const VectorRec first = run.design().element[0];
  EXPECT_EQ(first.x1, 90);
  EXPECT_EQ(first.y1, 370);
  EXPECT_EQ(first.x2, arrowhead().element[0].x2);
}

// A click on an end off the grid picks its vector and moves nothing: no step of undo either.
TEST(EditMode, AClickOnAnEndOnlyPicks) {
  EditRun run("wait 3\nkey Ctrl+D\nwait 2\nmove 150 157\ndown\nwait 2\nup\nwait 2\n");
  EXPECT_EQ(run.design(), arrowhead());
  EXPECT_NE(run.test.backend.status().line1.find("vector 1 of 3"), std::string::npos)
      << run.test.backend.status().line1;
}

}  // namespace
}  // namespace fraktalas
