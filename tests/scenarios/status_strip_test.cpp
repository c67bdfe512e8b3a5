// The status strip's text, as the headless back end keeps it: what each screen takes (line 2), the
// design and the last event (line 1), and what is said while it matters: an empty element or a cut
// figure while the figure shows, a recovery file waiting at the start, where an unsaved design is
// kept as the run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/session/design_opening.hpp"
#include "app/session/design_session.hpp"
#include "app/session/recovery_files.hpp"
#include "app/session/screen_texts.hpp"
#include "app/startup.hpp"
#include "files/design_file.hpp"
#include "support/status_recorder.hpp"
#include "support/temp_folder.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

// Plays short input scripts through whole program runs and compares the status strip's texts, and
// sometimes the window title, with exact strings. A test that follows the strip over time goes
// through recordedRun and gets the list of recorded statuses; one that asks how things stand at
// the end builds a SessionRun, whose constructor plays the script to its end before any check
// runs. A design reaches either through a DesignStart, often made by openDesign from a path, a
// recover flag and a recovery folder. Several tests run programs in turn over one temporary
// folder, so a later run depends on the files an earlier one left and their order matters.
const std::string drawVector = "move 50 250\ndown\nmove 170 250\nup\n";

// The second lines in order, each once while it lasts.
std::vector<std::string> keysShown(const std::vector<StatusText>& statuses) {
  std::vector<std::string> keys;
  // Compares with the last kept entry alone, so a screen that is visited again is listed again: A,
  // A, B, A gives A, B, A. An empty input gives an empty list.
  for (const StatusText& status : statuses)
    if (keys.empty() || keys.back() != status.line2) keys.push_back(status.line2);
  return keys;
}

// The list is returned by value because the session and its back end end with this call. Without a
// start the run begins on a new design with no file.
std::vector<StatusText> recordedRun(const std::string& script, DesignStart start = {}) {
  testing::RecordedSession run(script, std::move(start));
  return run.backend.statuses;
}

// A finished run with its program and session still alive, so that a test can read the last
// status, the program's state and the title side by side.
struct SessionRun {
  SessionRun(const std::string& script, DesignStart start)
      : test(script), session(std::move(start)) {
    // Runs inside the constructor's body, when both members exist; the lambda hands the same
    // session to the program that the test later inspects.
    test.run([&] { runProgram(*test, session); });
  }
  const StatusText& status() const { return test.backend.status(); }
  // Declared before the session, so it is constructed first and destroyed last; the initialiser
  // list follows the same order.
  testing::TestProgram test;
  DesignSession session;
};

TEST(StatusStrip, TheSecondLineSaysWhatEachScreenTakes) {
  const std::vector<StatusText> statuses = recordedRun(
      drawVector +
      "key m\nkey d\nwait 2\nkey Esc\nwait 2\nkey n\nwait 2\nkey x\nwait 2\n"  // contour, its quit
                                                                               // dialog
      "key m\nkey y\nwait 2\nkey t\nwait 1\ntype 4\nkey Enter\nwait 2\n"  // rules and the input
      "key m\nkey a\nwait 2\nkey x\nwait 2\n"                             // about
      "key m\nkey v\nwait 2\nkey x\nwait 2\nkey x\nwait 2\n"              // figure, colours
      "key Esc\nwait 2\nkey t\nwait 2\n");                                // quit, the wipe
  std::vector<std::string> expected;
  // One entry for each change of screen in the script. The contour editor stands on both sides of
  // the quit dialog because n returns to it, and growing comes between menu and figure although no
  // key asks for it.
  for (Place place :
       {Place::elementEditor,   Place::menu,          Place::contourEditor, Place::quitDialog,
        Place::contourEditor,   Place::elementEditor, Place::menu,          Place::rules,
        Place::rulesInput,      Place::elementEditor, Place::menu,          Place::about,
        Place::elementEditor,   Place::menu,          Place::growing,       Place::figure,
        Place::colourAnimation, Place::elementEditor, Place::quitDialog,    Place::closing}) {
    expected.push_back(screenKeys(place, false));
  }
  EXPECT_EQ(keysShown(statuses), expected);
  // The 4 passes are the number typed on the rules page; a new design has 3, as the other tests
  // show. The star marks the unsaved vector.
  EXPECT_EQ(statuses.back().line1, "new design* - element 1/50, contour 1, 4 passes");
}

// The page has no file chooser: its editor says how a design comes in and goes out there, and so
// do Ctrl+O and Ctrl+Shift+S; every other screen's words are the window's.
TEST(StatusStrip, ThePageSaysItsOwnWaysWithFiles) {
  DesignStart page;
  page.inPage = true;
  const std::vector<StatusText> statuses =
      recordedRun("wait 2\nkey Ctrl+O\nwait 5\nkey Ctrl+Shift+S\nwait 5\nkey m\nwait 2\n", page);
  // Three shortcuts' worth of waiting adds no entry, since the file messages go to the first line;
  // the menu's words are those of the window even in the page.
  EXPECT_EQ(keysShown(statuses), (std::vector<std::string>{screenKeys(Place::elementEditor, true),
                                                           screenKeys(Place::menu, false)}));
  std::vector<std::string> lines;
  for (const StatusText& status : statuses) lines.push_back(status.line1);
  const std::string counts = "new design - element 0/50, contour 1, 3 passes";
  // Searched for in the whole list because the later Ctrl+Shift+S replaces this message; the
  // second one is still there at the end, with the menu open.
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "drop a design on the page to open it - " + counts),
      lines.end());
  EXPECT_EQ(lines.back(), "Ctrl+S downloads the design - " + counts);
}

TEST(StatusStrip, TheBreakSaysThatAnyKeyEndsTheRun) {
  const std::vector<StatusText> statuses = recordedRun("wait 2\nkey Ctrl+Break\nwait 3\n");
  EXPECT_EQ(statuses.back().line2, "any key ends the run");
}

TEST(StatusStrip, TheFirstLineFollowsTheEvents) {
  testing::TempFolder folder;
  const std::string design = folder.file("d.json");
  // Saves one vector, draws a second and undoes it. The count is back at 1 and the star is absent,
  // as the design again equals the saved one.
  SessionRun run(drawVector + "key Ctrl+S\nwait 2\n" + drawVector + "wait 2\nkey Ctrl+Z\nwait 2\n",
                 openDesign(design, false, std::nullopt));
  EXPECT_EQ(run.status().line1, "d.json - element 1/50, contour 1, 3 passes - undid vector");
  // Opens the file that the run above saved with one vector, so drawing once more gives 2. Both
  // vectors span the whole width of 120, so their copies do not shrink: 1^D + 1^D = 1 has no
  // solution, hence "D unbounded".
  SessionRun saved(drawVector + "key Ctrl+S\nwait 2\n", openDesign(design, false, std::nullopt));
  EXPECT_EQ(saved.status().line1,
            "d.json - element 2/50, contour 1, 3 passes, D unbounded - saved d.json");

  // The way out of a failed save leads, so that a narrow strip cuts the counts, not it; it goes
  // with the event.
  const std::string nowhere = folder.file("missing/d.json");
  // The folder "missing" is not created, which makes the save fail. The design keeps its file name
  // and its star.
  SessionRun failed(drawVector + "key Ctrl+S\nwait 2\n", openDesign(nowhere, false, std::nullopt));
  EXPECT_EQ(failed.status().line1,
            "not saved: no such file or directory; Ctrl+Shift+S saves elsewhere - d.json* - "
            "element 1/50, contour 1, 3 passes");
  // The second vector is a new event and removes the failure message, while the star stays because
  // nothing has been saved.
  SessionRun drawn(drawVector + "key Ctrl+S\nwait 2\n" + drawVector + "wait 2\n",
                   openDesign(nowhere, false, std::nullopt));
  EXPECT_EQ(drawn.status().line1, "d.json* - element 2/50, contour 1, 3 passes, D unbounded");
}

TEST(StatusStrip, AnElementWithoutWidthIsToldWhileItsBlackFigureShows) {
  // Both vectors lie on x = 50, so the element's width is 0 although it holds two vectors.
  SessionRun run(
      "move 50 50\ndown\nmove 50 250\nup\nmove 50 250\ndown\nmove 50 350\nup\nwait 2\n"
      "key m\nkey v\nwait 2\n",
      {});
  EXPECT_TRUE(run.status().line1.starts_with(
      "the element has no width: its vectors are all vertical - new design* - element 2/50"))
      << run.status().line1;
}

// The first save of a file says where it went, home as ~; the next ones only that it was saved. A
// name past ASCII shows as it is.
TEST(StatusStrip, TheFirstSaveNamesItsFolder) {
  testing::TempFolder folder;
  const char* home = std::getenv("HOME");
  // Copied into a string before HOME changes, since the pointer from getenv may not survive
  // setenv.
  const std::string homeBefore = home ? home : "";
  // The parent of any file in the temporary folder is the folder itself, so work/ below it is
  // shown as ~/work.
  setenv("HOME", std::filesystem::path(folder.file("x")).parent_path().c_str(), 1);
  // The folder has to exist before the run, or the save would fail.
  std::filesystem::create_directory(folder.file("work"));
  const std::string design = folder.file("work/snaig\u0117.json");
  SessionRun run(drawVector + "key Ctrl+S\nwait 2\n", openDesign(design, false, std::nullopt));
  // A new session on the file just written: the shorter message cannot come from anything the
  // first session remembers.
  SessionRun again(drawVector + "key Ctrl+S\nwait 2\n", openDesign(design, false, std::nullopt));
  setenv("HOME", homeBefore.c_str(), 1);
  EXPECT_TRUE(run.status().line1.ends_with(" - saved snaig\u0117.json in ~/work"))
      << run.status().line1;
  EXPECT_TRUE(again.status().line1.ends_with(" - saved snaig\u0117.json")) << again.status().line1;
  EXPECT_TRUE(again.session.title().starts_with("fraktalas - snaig\u0117.json - "))
      << again.session.title();
}

TEST(StatusStrip, AnEmptyElementIsToldWhileItsBlackFigureShows) {
  SessionRun run("key m\nkey v\nwait 2\n", {});
  EXPECT_EQ(run.status().line1,
            "the element is empty: draw vectors in the field first - new design - element 0/50, "
            "contour 1, 3 passes");
  EXPECT_EQ(run.status().line2, screenKeys(Place::figure, false));
  EXPECT_EQ(run.session.title(),
            "fraktalas - new design - figure: click to move the colours - the element is empty: "
            "draw vectors in the field first");
  // The first x goes from the figure to the colour animation and the second to the editor, where
  // the message is gone.
  SessionRun back("key m\nkey v\nwait 2\nkey x\nwait 2\nkey x\nwait 2\n", {});
  EXPECT_EQ(back.status().line1, "new design - element 0/50, contour 1, 3 passes");
}

TEST(StatusStrip, ACutFigureIsToldWhileItShowsAndUntilTheRulesPageReportsIt) {
  testing::TempFolder folder;
  Design design = readDesignFile(std::string(FRAKTALAS_DEMO_DIR) + "/tree.json");
  // With four vectors that all grow, one start vector gives 4^6 = 4096 after six passes and 4^7 =
  // 16384 after seven, so nine passes go well past the limit of 5094.
  design.iterationCount = 9;
  writeDesignFile(folder.file("big.json"), design);
  const std::string grow = "key m\nkey v\nwait 2\n";
  const std::string back = "key x\nwait 2\nkey x\nwait 2\n";

  SessionRun figure(grow, openDesign(folder.file("big.json"), false, std::nullopt));
  // While the figure shows, the cut leads the line and the earlier event, the opening, keeps its
  // place at the end.
  EXPECT_EQ(figure.status().line1,
            "figure cut at 5094 vectors - big.json - element 4/50, contour 1, 9 passes - opened "
            "big.json");
  SessionRun colours(grow + "key x\nwait 2\n",
                     openDesign(folder.file("big.json"), false, std::nullopt));
  EXPECT_TRUE(colours.status().line1.starts_with("figure cut at 5094 vectors - "))
      << colours.status().line1;

  // Back in the editor the cut moves to the end of the line, in the place of the last event.
  SessionRun editor(grow + back, openDesign(folder.file("big.json"), false, std::nullopt));
  EXPECT_EQ(editor.status().line1,
            "big.json - element 4/50, contour 1, 9 passes, D 1.977 - figure cut at 5094 vectors");
  // Visiting the rules page is enough to clear the message; n leaves it with the passes unchanged
  // at 9.
  SessionRun reported(grow + back + "key m\nkey y\nwait 2\nkey n\nwait 2\n",
                      openDesign(folder.file("big.json"), false, std::nullopt));
  EXPECT_EQ(reported.status().line1, "big.json - element 4/50, contour 1, 9 passes, D 1.977");
  EXPECT_EQ(reported.session.title(),
            "fraktalas - big.json - element 4/50, contour 1, 9 passes, D 1.977");
}

TEST(StatusStrip, AWaitingRecoveryFileIsToldAndCtrlROpensIt) {
  testing::TempFolder folder;
  // Has to run before a recovery file is put in the folder, as it checks the answer to Ctrl+R when
  // there is none.
  SessionRun none("wait 2\nkey Ctrl+R\nwait 2\n", openDesign(std::nullopt, false, folder.path()));
  EXPECT_EQ(none.status().line1,
            "new design - element 0/50, contour 1, 3 passes - no recovery file to open");

  Design kept;
  // The order is x1, x2, y1, y2: a line from (50, 250) to (170, 250), then one on to (230, 150).
  // The element is 180 wide.
  kept.element = {VectorRec{50, 170, 250, 250}, VectorRec{170, 230, 250, 150}};
  kept.contour = {defaultStartVector};
  const auto file = keepRecoveryFile(folder.path(), {kept, std::nullopt});
  SessionRun told("wait 2\n", openDesign(std::nullopt, false, folder.path()));
  EXPECT_EQ(told.status().line1,
            "an unsaved run was kept: Ctrl+R or fraktalas --recover opens it - new design - "
            "element 0/50, contour 1, 3 passes");
  SessionRun opened("wait 2\nkey Ctrl+R\nwait 2\n", openDesign(std::nullopt, false, folder.path()));
  EXPECT_EQ(opened.test.state().elementCount, 2);
  // The lengths are 120 and about 116.6 on a width of 180, and D = 1.652 solves (120/180)^D +
  // (116.6/180)^D = 1.
  EXPECT_EQ(opened.status().line1,
            "recovered from " + file.filename().string() +
                " - recovered design* - element 2/50, contour 1, 3 passes, D 1.652");
  // Opening a recovery file can be undone like a drawing step: Ctrl+Z brings back the empty
  // design.
  SessionRun undone("wait 2\nkey Ctrl+R\nwait 2\nkey Ctrl+Z\nwait 2\n",
                    openDesign(std::nullopt, false, folder.path()));
  EXPECT_EQ(undone.test.state().elementCount, 0);
  SessionRun drawn(drawVector + "wait 2\n", openDesign(std::nullopt, false, folder.path()));
  EXPECT_EQ(drawn.status().line1, "new design* - element 1/50, contour 1, 3 passes")
      << "said until the design changes";

  // The recover flag is true here, so the file is opened at the start and no key is needed.
  SessionRun recovered("wait 2\n", openDesign(std::nullopt, true, folder.path()));
  EXPECT_EQ(recovered.status().line1.find("an unsaved run"), std::string::npos)
      << "--recover has opened it";
}

TEST(StatusStrip, AnEndWithUnsavedWorkSaysWhereItIsKeptWhileTheEndShows) {
  for (const std::string ending :
       {"key Esc\nwait 2\nkey t\nwait 2\n", "key Ctrl+Break\nwait 2\n"}) {
    SCOPED_TRACE(ending);
    // A new folder for each ending, so that the count of one file below holds for both.
    testing::TempFolder folder;
    const std::vector<StatusText> statuses = recordedRun(
        drawVector + "wait 2\n" + ending, openDesign(std::nullopt, false, folder.path()));
    const auto file = newestRecoveryFile(folder.path());
    // Stops the test when no file was kept, because the path is dereferenced below.
    ASSERT_TRUE(file);
    EXPECT_EQ(folder.fileCount(), 1) << "kept once";
    const StatusText& last = statuses.back();
    EXPECT_TRUE(last.line1.starts_with("kept in " + file->string() + " - new design*"))
        << last.line1;
    // Just the end is compared, as the words before it differ between the closing screen and the
    // break.
    EXPECT_TRUE(last.line2.ends_with(" | fraktalas --recover opens the kept design")) << last.line2;
  }
}

}  // namespace
}  // namespace fraktalas
