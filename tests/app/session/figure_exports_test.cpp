/*
 * Exercises the export of a figure to an .svg and a .png: start picks the names and returns the
 * line for the title, then wait or finished hands over the outcome once. Real files are drawn into
 * a temporary folder, and both the messages and the files are checked. The cases cover kept
 * settings, names already taken, a missing folder, a design that changes after the start, and
 * running without a worker.
 */
#include "app/session/figure_exports.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/session/design_state.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "support/engine_fixture.hpp"
#include "support/sample_figures.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

const InProcessDrawing drawing;

namespace fs = std::filesystem;
using testing::fileContents;
using testing::TempFolder;

std::unique_ptr<ProgramState> snowflakeState() {
  auto state = std::make_unique<ProgramState>();
  testing::setElement(*state, testing::kochElement);
  state->startCount = static_cast<std::int16_t>(testing::triangleContour.size());
  // The state's contour is filled from index 1, so point i of the triangle goes to slot i + 1 and
  // the last slot used equals startCount.
  for (std::size_t i = 0; i < testing::triangleContour.size(); ++i)
    state->startContour[static_cast<int>(i) + 1] = testing::triangleContour[i];
  state->iterationCount = 4;
  return state;
}

// Ctrl+E's export, waited for: what the title says at the end, or at the start when it did not
// start.
std::string exportNow(FigureExports& exports, const ProgramState& state,
                      const std::optional<std::string>& path) {
  const std::string started = exports.start(state, path);
  if (!started.starts_with("exporting ")) return started;
  EXPECT_TRUE(started.ends_with("..."));
  // The fallback makes an empty outcome fail the caller's comparison with a readable text.
  return exports.wait().value_or("nothing finished");
}

// With the settings that the last --export kept: both files drawn with them, the title says which.
TEST(FigureExports, WithTheSettingsLastKept) {
  TempFolder folder;
  const auto state = snowflakeState();
  ExportSettings kept;
  kept.background = ExportBackground::white;
  kept.palette = ExportPalette::gradient;
  kept.lineWidth = 1.5;
  // The config folder does not exist yet, so keeping the settings has to make it.
  const std::string settingsFile = folder.file("config/export.json");
  ASSERT_TRUE(keepExportSettings(settingsFile, kept));
  FigureExports exports(drawing, false, settingsFile);
  EXPECT_EQ(exports.start(*state, folder.file("snow.json")),
            "exporting snow.svg and snow.png (on white, gradient, lines 1.5)...");
  EXPECT_EQ(exports.wait().value_or(""),
            "exported snow.svg and snow.png (on white, gradient, lines 1.5)");
  const std::string svg = fileContents(folder.file("snow.svg"));
  EXPECT_NE(svg.find("stroke-width:1.5;"), std::string::npos);
  EXPECT_NE(svg.find("fill:rgb(100%,100%,100%)"), std::string::npos);  // the white background
}

TEST(FigureExports, BesideTheDesignAndAgainOverItsOwnFiles) {
  TempFolder folder;
  const auto state = snowflakeState();
  FigureExports exports(drawing);
  EXPECT_EQ(exportNow(exports, *state, folder.file("snow.json")), "exported snow.svg and snow.png");
  const std::string first = fileContents(folder.file("snow.svg"));
  EXPECT_NE(first.find("<path"), std::string::npos);
  EXPECT_GT(fs::file_size(folder.file("snow.png")), 1000u);

  // Fewer iterations give another drawing, so contents that differ prove the second export wrote
  // over the first, and a count of 2 shows that no numbered copy was added.
  state->iterationCount = 2;
  EXPECT_EQ(exportNow(exports, *state, folder.file("snow.json")), "exported snow.svg and snow.png");
  EXPECT_NE(fileContents(folder.file("snow.svg")), first);
  EXPECT_EQ(folder.fileCount(), 2);
}

TEST(FigureExports, AFileThisRunDidNotWriteIsLeftAndTheNextNameTaken) {
  TempFolder folder;
  // Both files must share one free name. The .png takes snow and the .svg takes snow-2, so the
  // pair goes to snow-3 although snow.svg and snow-2.png are free.
  testing::writeText(folder.file("snow.png"), "someone's picture");
  testing::writeText(folder.file("snow-2.svg"), "someone's drawing");
  FigureExports exports(drawing);
  const auto state = snowflakeState();
  EXPECT_EQ(exportNow(exports, *state, folder.file("snow.json")),
            "exported snow-3.svg and snow-3.png");
  // The snow-3 pair comes from this object's own first export, so it is written over and the name
  // does not move on to snow-4.
  EXPECT_EQ(exportNow(exports, *state, folder.file("snow.json")),
            "exported snow-3.svg and snow-3.png");
  EXPECT_EQ(fileContents(folder.file("snow.png")), "someone's picture");
  EXPECT_EQ(fileContents(folder.file("snow-2.svg")), "someone's drawing");
  EXPECT_FALSE(fs::exists(folder.file("snow.svg")));
  EXPECT_EQ(folder.fileCount(), 4);
}

TEST(FigureExports, WithoutADesignInTheCurrentFolder) {
  TempFolder folder;
  const fs::path before = fs::current_path();
  fs::current_path(folder.file(""));
  FigureExports exports(drawing);
  const std::string event = exportNow(exports, *snowflakeState(), std::nullopt);
  // The current folder belongs to the whole process, so it is put back before the outcome is
  // checked and before the temporary folder goes away.
  fs::current_path(before);
  EXPECT_EQ(event, "exported fraktalas-figure.svg and fraktalas-figure.png");
  EXPECT_TRUE(fs::exists(folder.file("fraktalas-figure.svg")));
  EXPECT_TRUE(fs::exists(folder.file("fraktalas-figure.png")));
}

TEST(FigureExports, AFailureSaysWhyAndLeavesNothing) {
  TempFolder folder;
  FigureExports exports(drawing);
  // The message names the file that failed without its folder, followed by the system's reason.
  EXPECT_EQ(exportNow(exports, *snowflakeState(), folder.file("gone/snow.json")),
            "not exported: snow.svg: no such file or directory");
  EXPECT_EQ(folder.fileCount(), 0);
}

TEST(FigureExports, TheDesignAsItWasAtTheStartOneExportAtATime) {
  TempFolder folder;
  const auto state = snowflakeState();
  FigureExports exports(drawing);
  EXPECT_FALSE(exports.finished());
  EXPECT_EQ(exports.start(*state, folder.file("snow.json")), "exporting snow.svg and snow.png...");
  EXPECT_TRUE(exports.busy());
  // Copied before the two changes below, so it keeps the design that start was given.
  const auto asStarted = std::make_unique<ProgramState>(*state);
  // The export may still be drawing here; one that read the live state would give a picture unlike
  // the expected one.
  state->iterationCount = 1;
  state->elementCount = 2;
  EXPECT_EQ(exports.start(*state, folder.file("snow.json")),
            "still exporting snow.svg and snow.png");
  EXPECT_EQ(exports.wait(), "exported snow.svg and snow.png");
  EXPECT_FALSE(exports.busy());
  EXPECT_FALSE(exports.finished()) << "taken once";

  // Draws the copy directly, with default settings and past FigureExports, as the picture to
  // compare with.
  exportFigure(drawing, exportedFigure(designOf(*asStarted)), folder.file("expected.png"), {});
  // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of both pictures.
  EXPECT_TRUE(fileContents(folder.file("snow.png")) == fileContents(folder.file("expected.png")));
}

TEST(FigureExports, WithoutAWorkerItIsFinishedWhenStarted) {
  TempFolder folder;
  FigureExports exports(drawing, false);
  EXPECT_EQ(exports.start(*snowflakeState(), folder.file("snow.json")),
            "exporting snow.svg and snow.png...");
  // No wait comes between, so an outcome here means the export was over when start returned.
  EXPECT_EQ(exports.finished(), "exported snow.svg and snow.png");
  EXPECT_EQ(folder.fileCount(), 2);
}

}  // namespace
}  // namespace fraktalas
