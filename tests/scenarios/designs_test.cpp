// Designs beyond the screen: undo and redo over every kind of change, Ctrl+S and where it writes,
// the file read back growing the same figure, the recovery file, and the window title.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/session/design_opening.hpp"
#include "app/session/design_session.hpp"
#include "app/session/design_state.hpp"
#include "app/session/recovery_files.hpp"
#include "app/session/save_target.hpp"
#include "app/startup.hpp"
#include "files/design_file.hpp"
#include "support/journey_runner.hpp"
#include "support/scenario_files.hpp"
#include "support/screen_checks.hpp"
#include "support/temp_folder.hpp"
#include "support/test_program.hpp"
#include "support/wrapped_headless_backend.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;
using testing::showsElementEditor;

// Coordinates are absolute, the button is held from the first point to the second, and the text
// ends with a newline, so drags can be joined to other steps. drag(50, 250, 170, 250) gives "move
// 50 250", "down", "move 170 250" and "up", each on its own line.
std::string drag(int x1, int y1, int x2, int y2) {
  return "move " + std::to_string(x1) + " " + std::to_string(y1) + "\ndown\nmove " +
         std::to_string(x2) + " " + std::to_string(y2) + "\nup\n";
}

// The fields run x1, x2, y1, y2, while drag takes x1, y1, x2, y2: v2 is {170, 230, 250, 150} for
// drag(170, 250, 230, 150).
const VectorRec v1{50, 170, 250, 250}, v2{170, 230, 250, 150}, v3{50, 50, 50, 170};
const std::string drawV1 = drag(50, 250, 170, 250), drawV2 = drag(170, 250, 230, 150),
                  drawV3 = drag(50, 50, 50, 170);
const std::string newContour =
    "key m\nkey d\nwait 2\n" + drag(145, 135, 505, 135) + "move 620 300\ndown right\nup right\n";
const std::string newCount = "key m\nkey y\nwait 2\nkey t\nwait 1\ntype 7\nkey Enter\n";

// The arrays of the state start at 1: with elementCount 2 the vectors are element[1] and
// element[2], and slot 0 is passed over. A count of 0 gives an empty list.
std::vector<VectorRec> elementOf(const ProgramState& state) {
  std::vector<VectorRec> element;
  for (int i = 1; i <= state.elementCount; ++i) element.push_back(state.element[i]);
  return element;
}

TEST(DesignUndo, TakesBackAndRedoesEachKindOfChange) {
  // One long run, since the kinds of change share one history: an undo must take back just the
  // newest step. The count goes 3, 7, 3, 7, with Ctrl+Shift+Z doing the same as Ctrl+Y, and the
  // closing Ctrl+Y finds nothing left to redo as v3 was drawn after the undo.
  const testing::JourneyRun run = testing::playJourney(
      drawV1 + drawV2 + "key Ctrl+Z\nwait 3\n# checkpoint undid vector\n" +
      "key Ctrl+Y\nwait 3\n# checkpoint redid vector\n" +
      "key m\nkey i\nwait 3\nkey Ctrl+Z\nwait 3\n# checkpoint undid restart\n" + newCount +
      "wait 3\nkey Ctrl+Z\nwait 3\n# checkpoint undid count\n" +
      "key Ctrl+Shift+Z\nwait 3\n# checkpoint redid count\n" + newContour +
      "wait 3\n# checkpoint new contour\nkey Ctrl+Z\nwait 3\n# checkpoint undid contour\n" +
      drawV3 + "key Ctrl+Y\nwait 3\n");
  ASSERT_EQ(run.exitCode, 0) << run.message;

  const auto& undidVector = run.at("undid vector");
  EXPECT_EQ(elementOf(undidVector.state), std::vector<VectorRec>{v1});
  EXPECT_TRUE(showsElementEditor(undidVector.screen, undidVector.state));
  EXPECT_FALSE(testing::midpointsInColour(undidVector.screen, v2, 1));  // its arrow is gone

  EXPECT_EQ(elementOf(run.at("redid vector").state), (std::vector<VectorRec>{v1, v2}));
  const auto& undidRestart = run.at("undid restart");
  EXPECT_EQ(elementOf(undidRestart.state), (std::vector<VectorRec>{v1, v2}));
  EXPECT_TRUE(showsElementEditor(undidRestart.screen, undidRestart.state));

  EXPECT_EQ(run.at("undid count").state.iterationCount, 3);
  EXPECT_EQ(run.at("redid count").state.iterationCount, 7);
  EXPECT_EQ(run.at("new contour").state.startContour[1], (VectorRec{145, 505, 135, 135}));
  const auto& undidContour = run.at("undid contour").state;
  EXPECT_EQ(undidContour.startCount, 1);
  EXPECT_EQ(undidContour.startContour[1], defaultStartVector);

  const auto& end = run.at("end").state;  // drawing v3 cleared the redo of the contour
  EXPECT_EQ(elementOf(end), (std::vector<VectorRec>{v1, v2, v3}));
  EXPECT_EQ(end.startContour[1], defaultStartVector);
  EXPECT_EQ(end.iterationCount, 7);
}

TEST(DesignUndo, TheFiftyFirstVectorIsTakenBackToTheFiftieth) {
  std::string script;
  // Fifty vectors that differ from each other, so that a wrong one in a slot shows. The last has i
  // = 49: 49 % 20 = 9 gives y1 = 210, and 49 / 20 = 2 gives x2 = 110, hence the expected {50, 110,
  // 210, 50}.
  for (int i = 0; i < 50; ++i) script += drag(50, 30 + 20 * (i % 20), 70 + 20 * (i / 20), 50);
  script += drag(50, 250, 170, 250) + "key Ctrl+Z\nwait 3\n";
  const testing::JourneyRun run = testing::playJourney(script);
  const ProgramState& state = run.at("end").state;
  // A 51st vector that left no step in the history would make this undo take back the 50th,
  // leaving 49.
  EXPECT_EQ(state.elementCount, 50);
  EXPECT_EQ(state.element[50], (VectorRec{50, 110, 210, 50}));
}

TEST(DesignUndo, TheChordsAreOnlyKeysOutsideTheElementEditor) {
  // In the contour editor any key leaves, Ctrl+Z too; at the figure it starts and ends the
  // animation.
  const testing::JourneyRun run =
      testing::playJourney(drawV1 +
                           "key m\nkey d\nwait 2\nkey Ctrl+Z\nwait 3\nkey m\nkey v\nwait 2\nkey "
                           "Ctrl+Z\nwait 2\nkey Ctrl+Y\nwait 3\n");
  const auto& end = run.at("end");
  EXPECT_EQ(elementOf(end.state), std::vector<VectorRec>{v1});
  EXPECT_TRUE(showsElementEditor(end.screen, end.state));
}

class DesignFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time apart. What an
    // earlier process with the same id left is removed first, because freeDesignName and the
    // search for recovery files depend on what is in the folder.
    folder_ = fs::temp_directory_path() /
              ("fraktalas-designs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

// A run of the whole program with a session, as main starts it.
struct SessionRun {
  // The run is over when the constructor returns. Two of these in one test are like two starts of
  // the program: nothing but the files passes from one to the other, in the order of their
  // declarations.
  SessionRun(const std::string& script, DesignStart start)
      : test(script), session(std::move(start)) {
    exit = test.run([&] { runProgram(*test, session); });
  }
  testing::TestProgram test;
  DesignSession session;
  std::optional<int> exit;
};

// The text before the first marker. Without the marker find gives npos and substr returns the
// whole text, so a changed comment in the demo would let its script run on to the end.
std::string truncatedAt(const std::string& text, const std::string& marker) {
  return text.substr(0, text.find(marker));
}

TEST_F(DesignFolder, ASavedDesignReadBackGrowsTheSameFigure) {
  const std::string demo =
      testing::readTextFile(std::string(FRAKTALAS_DEMO_DIR) + "/snowflake.txt");
  const std::string grow = "key m\nkey v\nwait 5\n";
  // The demo's script is cut at its "Vykdyk" comment, so the save falls between the drawing and
  // the growing. Both runs then end with the same grow steps, as their pixels are compared and
  // must be taken at the same moment.
  SessionRun drawn(truncatedAt(demo, "# \"Vykdyk\"") + "wait 2\nkey Ctrl+S\n" + grow,
                   openDesign(path("snow.json"), false, std::nullopt));
  ASSERT_TRUE(fs::exists(path("snow.json")));

  SessionRun opened(grow, openDesign(path("snow.json"), false, std::nullopt));
  EXPECT_EQ(opened.test.screen.pixels(), drawn.test.screen.pixels());
  EXPECT_EQ(designOf(opened.test.state()), designOf(drawn.test.state()));
}

TEST_F(DesignFolder, AnOpenedElementIsTakenBackVectorByVector) {
  const std::string snowflake = std::string(FRAKTALAS_DEMO_DIR) + "/snowflake.json";
  const Design design = readDesignFile(snowflake);
  std::string undoFiveTimes;
  for (int i = 0; i < 5; ++i) undoFiveTimes += "key Ctrl+Z\nwait 2\n";
  // The snowflake has 4 vectors: four undos empty the element one at a time and the fifth finds
  // nothing, though the design came in at one go. The contour and the passes stay, and the star
  // tells that the design differs from the file.
  SessionRun run(undoFiveTimes, openDesign(snowflake, false, std::nullopt));
  EXPECT_EQ(run.test.state().elementCount, 0);
  EXPECT_EQ(designOf(run.test.state()).contour, design.contour);
  EXPECT_EQ(run.test.backend.title(),
            "fraktalas - snowflake.json* - element 0/50, contour 3, 4 passes - nothing to undo");
}

TEST_F(DesignFolder, DemoDesignsGrowTheFiguresOfTheirScripts) {
  for (const char* name : {"dragon", "snowflake", "tree"}) {
    SCOPED_TRACE(name);
    const std::string demo = std::string(FRAKTALAS_DEMO_DIR) + "/" + name;
    const testing::JourneyRun script = testing::playJourney(testing::readTextFile(demo + ".txt"));
    SessionRun design("wait 1\nkey m\nkey v\nwait 5\n",
                      openDesign(demo + ".json", false, std::nullopt));
    EXPECT_EQ(design.test.screen.pixels(), script.at("end").screen.pixels());
  }
}

TEST_F(DesignFolder, WithoutADesignCtrlSPicksANameThatNoOneElseWrote) {
  std::ofstream(path("design.fraktalas.json")) << "someone's file";
  EXPECT_EQ(freeDesignName(folder_), path("design-2.fraktalas.json"));
  std::ofstream(path("design-2.fraktalas.json")) << "another";
  EXPECT_EQ(freeDesignName(folder_), path("design-3.fraktalas.json"));
}

TEST_F(DesignFolder, ASaveThatFailsSaysWhyAndWritesNothing) {
  const std::string target = path("no-such-folder/d.json");
  SessionRun run(drawV1 + "key Ctrl+S\nwait 2\n", openDesign(target, false, std::nullopt));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(run.test.backend.title(),
            "fraktalas - d.json* - element 1/50, contour 1, 3 passes - not saved: no such file or "
            "directory; "
            "Ctrl+Shift+S saves elsewhere");
}

TEST_F(DesignFolder, ASecondSaveReplacesTheFirstAndUndoMarksTheChange) {
  const std::string target = path("d.json");
  SessionRun run(drawV1 + "key Ctrl+S\n" + drawV2 + "key Ctrl+S\nkey Ctrl+Z\nwait 2\n",
                 openDesign(target, false, std::nullopt));
  EXPECT_EQ(readDesignFile(target).element, (std::vector<VectorRec>{v1, v2}));
  EXPECT_EQ(run.test.backend.title(),
            "fraktalas - d.json* - element 1/50, contour 1, 3 passes - undid vector");
}

TEST_F(DesignFolder, TheTitleTellsOfAFigureCutAtTheLimit) {
  Design design = readDesignFile(std::string(FRAKTALAS_DEMO_DIR) + "/tree.json");
  design.iterationCount = 9;
  writeDesignFile(path("big.json"), design);
  // The 9 passes are already in the file, so the title has no star. v grows the figure, and the
  // two x keys start and end the animation: the note is looked for back in the editor, where it
  // has to remain.
  SessionRun run("key m\nkey v\nwait 2\nkey x\nwait 2\nkey x\nwait 5\n",
                 openDesign(path("big.json"), false, std::nullopt));
  EXPECT_EQ(run.test.backend.title(),
            "fraktalas - big.json - element 4/50, contour 1, 9 passes, D 1.977 - figure cut at "
            "5094 vectors");
}

// A file's empty contour is the default diagonal, as at start-up: the contour editor shows it, and
// "Vykdyk" growing from it changes nothing in the design.
TEST_F(DesignFolder, AnEmptyContourOpensAsTheDefaultDiagonal) {
  testing::writeText(path("bare.json"),
                     "{\"format\": \"fraktalas-design\", \"version\": 1, \"iterationCount\": 2,\n"
                     " \"element\": [[50, 250, 170, 250]], \"contour\": []}\n");
  SessionRun opened("wait 1\n", openDesign(path("bare.json"), false, std::nullopt));
  EXPECT_EQ(opened.test.state().startCount, 1);
  EXPECT_EQ(opened.test.state().startContour[1], defaultStartVector);
  // The contour in the program has one vector and the file none, yet the title shows no star:
  // filling in the default must not count as a change.
  EXPECT_EQ(opened.test.backend.title(),
            "fraktalas - bare.json - element 1/50, contour 1, 2 passes - opened bare.json");

  SessionRun grown("key m\nkey v\nwait 2\nkey x\nwait 2\nkey x\nwait 5\n",
                   openDesign(path("bare.json"), false, std::nullopt));
  EXPECT_EQ(grown.test.backend.title(),
            "fraktalas - bare.json - element 1/50, contour 1, 2 passes - opened bare.json");
}

TEST_F(DesignFolder, AnUnsavedEndKeepsARecoveryFileThatRecoverOpens) {
  DesignStart start = openDesign(std::nullopt, false, folder_);
  SessionRun unsaved(drawV1 + drawV2 + "wait 2\n", start);
  ASSERT_EQ(unsaved.exit, 0);
  const auto kept = newestRecoveryFile(folder_);
  ASSERT_TRUE(kept);
  EXPECT_EQ(readDesignFile(kept->string()).element, (std::vector<VectorRec>{v1, v2}));

  SessionRun recovered("wait 2\n", openDesign(std::nullopt, true, folder_));
  EXPECT_EQ(elementOf(recovered.test.state()), (std::vector<VectorRec>{v1, v2}));
  EXPECT_EQ(recovered.test.backend.title(),
            "fraktalas - recovered design* - element 2/50, contour 1, 3 passes, D 1.652 - "
            "recovered from " +
                kept->filename().string());

  // A folder of its own, as the runs above left files in the first. One run saves before its end
  // and the other changes nothing, so neither has anything to keep.
  const fs::path other = folder_ / "other";
  SessionRun saved(drawV1 + "key Ctrl+S\nwait 2\n", openDesign(path("d.json"), false, other));
  SessionRun untouched("wait 2\n", openDesign(path("d.json"), false, other));
  EXPECT_FALSE(newestRecoveryFile(other)) << "nothing unsaved, nothing kept";
}

TEST_F(DesignFolder, RecoveryKeepsTheNewestFew) {
  Design design;
  fs::path last;
  // Three files more than the limit, with iterationCount as the number of each: they go from 0 to
  // keptRecoveryFiles + 2, and the last must be the newest. They are written back to back, so
  // files made only moments apart have to keep their order.
  for (int i = 0; i < keptRecoveryFiles + 3; ++i) {
    design.iterationCount = static_cast<std::int16_t>(i);
    last = keepRecoveryFile(folder_ / "state", {design, std::nullopt});
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "state"), {}), keptRecoveryFiles);
  EXPECT_EQ(newestRecoveryFile(folder_ / "state"), last);
  EXPECT_EQ(readDesignFile(last.string()).iterationCount, keptRecoveryFiles + 2);
}

TEST(DesignOpening, RefusesABadFileAndASpentRecovery) {
  EXPECT_THROW(openDesign(std::string(FRAKTALAS_DEMO_DIR) + "/tree.txt", false, std::nullopt),
               DesignFileError);
  EXPECT_THROW(openDesign(std::nullopt, true, fs::path("/nonexistent/fraktalas")), DesignFileError);
}

class TitleRecorder : public testing::WrappedHeadlessBackend {
 public:
  using WrappedHeadlessBackend::WrappedHeadlessBackend;
  // Keeps each title in order and does not pass it on. A title set twice in a row would appear
  // twice, so the exact list also checks that none is repeated without a change.
  void setTitle(const std::string& text) override { titles.push_back(text); }
  std::vector<std::string> titles;
};

TEST(DesignTitle, SaysWhereThePersonIsInEachScreen) {
  Screen screen;
  TitleRecorder backend(
      parseScript(drawV1 + "key m\nkey d\nwait 2\nkey x\nwait 2\nkey m\nkey y\nwait 2\nkey n\n"
                           "wait 2\nkey m\nkey a\nwait 2\nkey x\nwait 2\nkey Esc\nwait 2\nkey n\n"
                           "wait 2\nkey m\nkey v\nwait 2\n",
                  "titles"));
  Services services(screen, backend);
  auto program = std::make_unique<Program>(screen, services);
  DesignSession session(openDesign("/nonexistent/snow.json", false, std::nullopt));
  // The script never agrees to quit, so the run can end by RunEnded when the script is used up;
  // that is no failure here, and the recorded titles are checked after it.
  try {
    runProgram(*program, session);
  } catch (const RunEnded&) {
  }
  const std::string editor = "fraktalas - snow.json* - element 1/50, contour 1, 3 passes";
  // The first title has no star; drawing v1 brings it and drops the note on the new file. The v
  // key gives two titles, one for the growing and one for the figure.
  const std::vector<std::string> expected = {
      "fraktalas - snow.json - element 0/50, contour 1, 3 passes - new file snow.json: Ctrl+S "
      "creates it",
      editor,
      "fraktalas - snow.json* - initial contour: draw on the grid; right button or any key leaves",
      editor,
      "fraktalas - snow.json* - rules: t changes the iteration count, any other key or click "
      "returns",
      editor,
      "fraktalas - snow.json* - about: any key or click returns",
      editor,
      "fraktalas - snow.json* - quit? t or Taip ends the run, anything else returns",
      editor,
      "fraktalas - snow.json* - growing the figure",
      "fraktalas - snow.json* - figure: click to move the colours",
  };
  EXPECT_EQ(backend.titles, expected);
}

}  // namespace
}  // namespace fraktalas
