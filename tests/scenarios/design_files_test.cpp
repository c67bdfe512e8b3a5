// Designs from and to anywhere: Ctrl+O and Ctrl+Shift+S through the desktop's dialog (a scripted
// one), a dropped file, the opening as one step of the history, a failed save that leads to Save
// As, the words when there is no dialog, and a recovered design that saves to its own file; the
// status strip says each as the title does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/session/design_opening.hpp"
#include "app/session/design_session.hpp"
#include "app/session/design_state.hpp"
#include "app/session/recovery_files.hpp"
#include "app/startup.hpp"
#include "files/design_file.hpp"
#include "support/scenario_files.hpp"
#include "support/screen_checks.hpp"
#include "support/scripted_chooser.hpp"
#include "support/temp_folder.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

namespace fs = std::filesystem;
using State = ChooserOutcome::State;
using testing::ScriptedChooser;

// The fields run x1, x2, y1, y2, not point by point: v1 goes from (50, 250) to (170, 250), which
// is what drawV1 drags, and v2 goes on from there to (230, 150). Change a vector and its script
// together.
const VectorRec v1{50, 170, 250, 250}, v2{170, 230, 250, 150};
const std::string drawV1 = "move 50 250\ndown\nmove 170 250\nup\n";
const std::string drawV2 = "move 170 250\ndown\nmove 230 150\nup\n";
const std::string editor = " - element ";

ChooserOutcome chosen(const std::string& path) { return {State::chosen, path}; }

// A run of the whole program with a session, as main starts it, with a scripted chooser if given.
struct FileRun {
  // The constructor plays the script to its end, so a test only reads what is left afterwards. A
  // test with several runs plays them in the order of their declarations, and they meet only
  // through the files they write.
  FileRun(const std::string& script, DesignStart start, std::vector<ChooserOutcome> answers = {},
          const std::function<void(HeadlessBackend&)>& prepare = {})
      : test(script), session(std::move(start)) {
    if (!answers.empty()) {
      auto scripted = std::make_unique<ScriptedChooser>(std::move(answers));
      chooser = scripted.get();
      test.backend.useFileChooser(std::move(scripted));
    }
    if (prepare) prepare(test.backend);
    exit = test.run([&] { runProgram(*test, session); });
  }
  // The title, whose words the status strip's first line says too, an event that tells a way out
  // first.
  const std::string& title() const {
    // The strip has no program name, so it is put in front before the two are compared as sorted
    // parts. A mismatch is reported without ending the test, and the caller still gets the title
    // to compare.
    EXPECT_EQ(parts("fraktalas - " + test.backend.status().line1), parts(test.backend.title()))
        << test.backend.status().line1;
    return test.backend.title();
  }
  // Splits at each " - " and sorts, so that two lines with the same parts in another order are
  // equal. In "fraktalas - mine.json*" the separator is found at 9 and the next part starts at 12;
  // from there find gives npos, substr takes the rest, and the loop ends. A line without a
  // separator is one part.
  static std::vector<std::string> parts(const std::string& line) {
    std::vector<std::string> parts;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 3) {
      end = line.find(" - ", start);
      parts.push_back(line.substr(start, end - start));
    }
    std::sort(parts.begin(), parts.end());
    return parts;
  }
  Design design() { return designOf(test.state()); }

  testing::TestProgram test;
  DesignSession session;
  ScriptedChooser* chooser = nullptr;
  std::optional<int> exit;
};

// Each test works on its own copy of the snowflake, so saving over snow.json leaves the demo
// alone. The copy has 4 vectors, a contour of 3 and 4 passes, the numbers that the titles below
// start from.
class DesignFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(std::string(FRAKTALAS_DEMO_DIR) + "/snowflake.json", file("snow.json"));
  }
  std::string file(const std::string& name) const { return folder_.file(name); }
  // The file need not exist: mine.json is only the name that a first save would write. No state
  // folder is passed here; the test that needs recovery files calls openDesign itself.
  DesignStart startWith(const std::string& name) const {
    return openDesign(file(name), false, std::nullopt);
  }

  testing::TempFolder folder_;
};

TEST_F(DesignFiles, CtrlOOpensTheChosenDesignWhileTheEditorGoesOn) {
  FileRun run(drawV1 + "key Ctrl+O\nwait 40\n", startWith("mine.json"),
              {chosen(file("snow.json"))});
  EXPECT_EQ(run.design(), readDesignFile(file("snow.json")));
  EXPECT_EQ(
      run.title(),
      "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - opened snow.json");
  EXPECT_TRUE(testing::showsElementEditor(run.test.screen, run.test.state()));
  ASSERT_EQ(run.chooser->requests.size(), 1u);
  EXPECT_EQ(run.chooser->requests[0].purpose, ChooserPurpose::open);
  EXPECT_EQ(run.chooser->requests[0].folder, folder_.path().string());
  EXPECT_EQ(run.chooser->pendingPolls, 19)
      << "the editor's wait kept asking while the dialog was open";
}

// With no design folder known, the chooser starts in the gallery; a design's own folder comes
// first.
TEST_F(DesignFiles, CtrlOStartsInTheGalleryWhenNoFolderIsKnown) {
  DesignStart start;
  start.galleryFolder = FRAKTALAS_GALLERY_DIR;
  FileRun run("key Ctrl+O\nwait 40\n", start,
              {chosen(std::string(FRAKTALAS_GALLERY_DIR) + "/sierpinski-arrowhead.json")});
  ASSERT_EQ(run.chooser->requests.size(), 1u);
  EXPECT_EQ(run.chooser->requests[0].folder, FRAKTALAS_GALLERY_DIR);
  EXPECT_TRUE(run.design().hasKinds()) << "the arrowhead's mirrored vectors came in";
  EXPECT_EQ(run.design(),
            readDesignFile(std::string(FRAKTALAS_GALLERY_DIR) + "/sierpinski-arrowhead.json"));

  DesignStart withFile = startWith("mine.json");
  withFile.galleryFolder = FRAKTALAS_GALLERY_DIR;
  // Only the request matters here, so the answer is a cancel. Both folders are known in this run,
  // and the one of mine.json wins although that file was never written.
  FileRun own("key Ctrl+O\nwait 4\n", withFile, {ChooserOutcome{State::cancelled, ""}});
  ASSERT_EQ(own.chooser->requests.size(), 1u);
  EXPECT_EQ(own.chooser->requests[0].folder, folder_.path().string());
}

// Undoing the opening brings back the design before it and its file: Ctrl+S writes that one.
TEST_F(DesignFiles, CtrlZTakesTheOpeningBackWithItsFile) {
  // v1 is drawn for mine.json, snow.json replaces it, the undo brings v1 back, and Ctrl+S falls
  // between undo and redo: it is that save which shows the file going back together with the
  // design.
  FileRun run(
      drawV1 + "key Ctrl+O\nwait 40\nkey Ctrl+Z\nwait 2\nkey Ctrl+S\nwait 2\nkey Ctrl+Y\nwait 2\n",
      startWith("mine.json"), {chosen(file("snow.json"))});
  EXPECT_EQ(readDesignFile(file("mine.json")).element, std::vector<VectorRec>{v1});
  EXPECT_EQ(readDesignFile(file("snow.json")),
            readDesignFile(std::string(FRAKTALAS_DEMO_DIR) + "/snowflake.json"));
  EXPECT_EQ(run.design(), readDesignFile(file("snow.json")));
  EXPECT_EQ(run.title(),
            "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - redid opening "
            "snow.json");

  // The first run ends after the redo, so a second one stops at the undo to show its title. It
  // starts with other.json because mine.json now exists with v1 in it; the star is there since v1
  // was never saved.
  FileRun undone(drawV1 + "key Ctrl+O\nwait 40\nkey Ctrl+Z\nwait 2\n", startWith("other.json"),
                 {chosen(file("snow.json"))});
  EXPECT_EQ(
      undone.title(),
      "fraktalas - other.json* - element 1/50, contour 1, 3 passes - undid opening snow.json");
  EXPECT_TRUE(testing::showsElementEditor(undone.test.screen, undone.test.state()));
}

TEST_F(DesignFiles, CtrlShiftSSavesWhereChosenAndCtrlSGoesOnThere) {
  // The 4 vectors and v1 make 5 in copy.json, then v2 makes 6, and the plain Ctrl+S has to write
  // them to the same copy. Had it gone back to the first file, copy.json would have 5 vectors and
  // snow.json 6.
  FileRun run(drawV1 + "key Ctrl+Shift+S\nwait 40\n" + drawV2 + "key Ctrl+S\nwait 2\n",
              startWith("snow.json"), {chosen(file("copy.json"))});
  EXPECT_EQ(readDesignFile(file("copy.json")).element.size(), 6u);
  EXPECT_EQ(readDesignFile(file("snow.json")).element.size(), 4u);
  EXPECT_EQ(run.title(),
            "fraktalas - copy.json - element 6/50, contour 3, 4 passes, D 1.610 - saved copy.json");
  ASSERT_EQ(run.chooser->requests.size(), 1u);
  EXPECT_EQ(run.chooser->requests[0].purpose, ChooserPurpose::saveAs);
  EXPECT_EQ(run.chooser->requests[0].folder, folder_.path().string());
  EXPECT_EQ(run.chooser->requests[0].name, "snow.json");
}

// A design file's name ends in .json, as the command line asks: Save As adds it to a name without
// it, and says so, as a new file that passes over a name another file has.
TEST_F(DesignFiles, SaveAsAddsTheExtensionWithoutReplacingAFile) {
  FileRun run(drawV1 + "key Ctrl+Shift+S\nwait 40\n", startWith("snow.json"),
              {chosen(file("noext"))});
  EXPECT_EQ(run.title(),
            "fraktalas - noext.json - element 5/50, contour 3, 4 passes, D 1.450 - saved "
            "noext.json (.json added) in " +
                folder_.path().string());
  EXPECT_EQ(readDesignFile(file("noext.json")), run.design());
  EXPECT_FALSE(fs::exists(file("noext")));

  testing::writeText(file("taken.json"), "someone's file");
  // The answer named only "taken", not the file that adding .json leads to, so that file must stay
  // as it is. The number goes in before the extension, and the later Ctrl+S has to stay with
  // taken-2.json.
  FileRun taken(drawV1 + "key Ctrl+Shift+S\nwait 40\n" + drawV2 + "key Ctrl+S\nwait 2\n",
                startWith("snow.json"), {chosen(file("taken"))});
  EXPECT_EQ(testing::readTextFile(file("taken.json")), "someone's file");
  EXPECT_EQ(readDesignFile(file("taken-2.json")), taken.design());
  EXPECT_EQ(taken.title(),
            "fraktalas - taken-2.json - element 6/50, contour 3, 4 passes, D 1.610 - saved "
            "taken-2.json");
  EXPECT_EQ(readDesignFile(file("taken-2.json")).element.size(), 6u) << "Ctrl+S goes on there";

  // The extension counts in capitals too: UPPER.JSON is kept as chosen and does not become
  // UPPER.JSON.json.
  FileRun upper(drawV1 + "key Ctrl+Shift+S\nwait 40\n", startWith("snow.json"),
                {chosen(file("UPPER.JSON"))});
  EXPECT_TRUE(fs::exists(file("UPPER.JSON")));
  EXPECT_EQ(
      upper.title(),
      "fraktalas - UPPER.JSON - element 5/50, contour 3, 4 passes, D 1.450 - saved UPPER.JSON in " +
          folder_.path().string());
}

TEST_F(DesignFiles, ADroppedFileOpensWithoutAKey) {
  // No answers are passed, so there is no dialog in this run. The result has 4 vectors, not 5: the
  // drop is taken up after v1 was drawn and replaces it.
  FileRun run(drawV1 + "wait 5\n", startWith("mine.json"), {},
              [&](HeadlessBackend& backend) { backend.dropFile(file("snow.json")); });
  EXPECT_EQ(run.design(), readDesignFile(file("snow.json")));
  EXPECT_EQ(
      run.title(),
      "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - opened snow.json");
}

TEST_F(DesignFiles, WhatDoesNotOpenChangesNothing) {
  // Well-formed JSON with a format but no version, so it is the check of the fields that refuses
  // it and names the one missing.
  testing::writeText(file("bad.json"), "{\"format\": \"fraktalas-design\"}");
  FileRun bad(drawV1 + "key Ctrl+O\nwait 40\n", startWith("mine.json"), {chosen(file("bad.json"))});
  EXPECT_EQ(bad.design().element, std::vector<VectorRec>{v1});
  EXPECT_EQ(bad.title(),
            "fraktalas - mine.json* - element 1/50, contour 1, 3 passes - not opened: bad.json: "
            "version: missing");
  FileRun cancelled(drawV1 + "key Ctrl+O\nwait 40\n", startWith("mine.json"),
                    {{State::cancelled, ""}});
  EXPECT_EQ(cancelled.design().element, std::vector<VectorRec>{v1});
  EXPECT_EQ(cancelled.title(),
            "fraktalas - mine.json* - element 1/50, contour 1, 3 passes - nothing opened");
}

// Without a dialog the title names the other ways; a headless run has none.
TEST_F(DesignFiles, WithoutAChooserTheTitleSaysTheOtherWays) {
  FileRun open("key Ctrl+O\nwait 5\n", startWith("snow.json"));
  EXPECT_EQ(open.title(),
            "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - no file chooser: "
            "drop a design on the window or name it on the command line");
  FileRun saveAs("key Ctrl+Shift+S\nwait 5\n", startWith("snow.json"));
  EXPECT_EQ(saveAs.title(),
            "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - no file chooser: "
            "quit and run fraktalas --recover NEW.json to save it there");
}

// A save that fails says how to save elsewhere, and the next Ctrl+S asks where. (Root writes into
// read-only folders: a folder that is a file stops it.)
TEST_F(DesignFiles, AFailedSaveLeadsToSaveAs) {
  // snow.json is a file, so there can be no d.json inside it. With one Ctrl+S the prepared answer
  // is not used, and the title still shows the failure.
  FileRun failed(drawV1 + "key Ctrl+S\nwait 2\n", startWith("snow.json/d.json"),
                 {chosen(file("out.json"))});
  EXPECT_EQ(failed.title(),
            "fraktalas - d.json* - element 1/50, contour 1, 3 passes - not saved: "
            "not a directory; Ctrl+Shift+S saves elsewhere");
  // The first Ctrl+S fails and the second asks. That there is one request in all shows that the
  // failing save did not open the dialog by itself.
  FileRun again(drawV1 + "key Ctrl+S\nwait 2\nkey Ctrl+S\nwait 40\n", startWith("snow.json/d.json"),
                {chosen(file("out.json"))});
  EXPECT_EQ(again.title(),
            "fraktalas - out.json - element 1/50, contour 1, 3 passes - saved out.json in " +
                std::filesystem::path(file("out.json")).parent_path().string());
  EXPECT_EQ(readDesignFile(file("out.json")).element, std::vector<VectorRec>{v1});
  ASSERT_EQ(again.chooser->requests.size(), 1u);
  EXPECT_EQ(again.chooser->requests[0].purpose, ChooserPurpose::saveAs);
  EXPECT_EQ(again.chooser->requests[0].name, "d.json");
}

TEST_F(DesignFiles, ARecoveredDesignSavesToTheFileItCameFromWhileThatIsUnchanged) {
  const fs::path state = folder_.path() / "state";
  FileRun unsaved(drawV1 + "wait 2\n", openDesign(file("snow.json"), false, state));
  const Design kept = unsaved.design();
  // Looks again at each call, because a run that ends unsaved can leave a newer file. The name is
  // therefore read before a run whose title tells it: afterwards it could be another one.
  const auto newest = [&] { return newestRecoveryFile(state)->filename().string(); };

  std::string recovery = newest();
  FileRun chord("wait 2\nkey Ctrl+R\nwait 2\n", openDesign(std::nullopt, false, state));
  EXPECT_EQ(
      chord.title(),
      "fraktalas - snow.json* - element 5/50, contour 3, 4 passes, D 1.450 - recovered from " +
          recovery + "; Ctrl+S saves to snow.json")
      << "Ctrl+R opens it as --recover does";

  recovery = newest();
  FileRun shown("wait 2\n", openDesign(std::nullopt, true, state));
  EXPECT_EQ(
      shown.title(),
      "fraktalas - snow.json* - element 5/50, contour 3, 4 passes, D 1.450 - recovered from " +
          recovery + "; Ctrl+S saves to snow.json");
  FileRun recovered("key Ctrl+S\nwait 2\n", openDesign(std::nullopt, true, state));
  EXPECT_EQ(readDesignFile(file("snow.json")), kept);
  EXPECT_EQ(recovered.title(),
            "fraktalas - snow.json - element 5/50, contour 3, 4 passes, D 1.450 - saved snow.json");

  // A save does not use up what was kept: the next run still finds a recovery file with the 5
  // vectors.
  recovery = newest();
  testing::writeText(file("snow.json"), designToJson(Design{}));  // someone else's save
  // The file no longer matches what the unsaved design grew from, so the name snow.json is not
  // taken over: Ctrl+S must not overwrite the other save.
  FileRun changed("wait 2\n", openDesign(std::nullopt, true, state));
  EXPECT_EQ(changed.title(),
            "fraktalas - recovered design* - element 5/50, contour 3, 4 passes, D 1.450 - "
            "recovered from " +
                recovery + "; snow.json has changed since, Ctrl+S saves a new design");
}

}  // namespace
}  // namespace fraktalas
