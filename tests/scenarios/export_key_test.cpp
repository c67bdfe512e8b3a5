// Ctrl+E in the element editor of a whole run: the figure's files beside the design, the title
// saying so, the screen as it was; elsewhere Ctrl+E is a key like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/session/design_opening.hpp"
#include "app/session/design_session.hpp"
#include "app/startup.hpp"
#include "engine/engine.hpp"
#include "files/design_file.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "support/sample_figures.hpp"
#include "support/status_recorder.hpp"
#include "support/temp_folder.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

const InProcessDrawing drawing;

namespace fs = std::filesystem;
using testing::TempFolder;

DesignStart drawnInProcess(DesignStart start) {
  start.drawing = &drawing;
  return start;
}

struct SessionRun {
  SessionRun(const std::string& script, DesignStart start)
      : test(script), session(drawnInProcess(std::move(start))) {
    test.run([&] { runProgram(*test, session); });
  }
  testing::TestProgram test;
  DesignSession session;
};

void writeSnowflake(const std::string& path) {
  Design design;
  design.element = testing::kochElement;
  design.contour = testing::triangleContour;
  design.iterationCount = 4;
  writeDesignFile(path, design);
}

TEST(ExportKey, WritesBesideTheDesignAndLeavesTheScreen) {
  TempFolder folder;
  writeSnowflake(folder.file("snow.json"));
  const std::string drawn = "move 50 50\ndown\nmove 110 50\nup\nwait 2\n";
  // Ctrl+Q is a chord that nothing takes: the same polls, so the same wandering dots.
  SessionRun plain(drawn + "key Ctrl+Q\nwait 2\n",
                   openDesign(folder.file("snow.json"), false, std::nullopt));
  ASSERT_EQ(folder.fileCount(), 1);
  SessionRun exported(drawn + "key Ctrl+E\nwait 2\n",
                      openDesign(folder.file("snow.json"), false, std::nullopt));

  EXPECT_EQ(exported.test.screen.pixels(), plain.test.screen.pixels());
  EXPECT_EQ(exported.test.backend.title(),
            "fraktalas - snow.json* - element 5/50, contour 3, 4 passes, D 1.332 - exported "
            "snow.svg and snow.png");
  // The figure of the design as it is now, with the vector drawn in this run.
  std::vector<VectorRec> element = testing::kochElement;
  element.push_back({50, 110, 50, 50});
  const ComputedFigure figure = computeFigure(element, testing::triangleContour, 4);
  // Cairo numbers its surfaces through the process.
  const auto withoutSurfaceIds = [](const std::string& text) {
    return std::regex_replace(text, std::regex("surface[0-9]+"), "surface");
  };
  for (const char* extension : {".svg", ".png"}) {
    exportFigure(drawing, {{}, figure}, folder.file(std::string("expected") + extension), {});
    EXPECT_TRUE(
        withoutSurfaceIds(testing::fileContents(folder.file(std::string("snow") + extension))) ==
        withoutSurfaceIds(testing::fileContents(folder.file(std::string("expected") + extension))))
        << extension;
  }
}

// As in the window: Ctrl+E returns at once, and the strip's first line, like the title, says that
// the files are being written and then, after a poll that finds the worker done, what was written.
TEST(ExportKey, OnAWorkerTheStripSaysExportingAndThenWhatWasWritten) {
  TempFolder folder;
  writeSnowflake(folder.file("snow.json"));
  DesignStart start = drawnInProcess(openDesign(folder.file("snow.json"), false, std::nullopt));
  start.exportsInBackground = true;
  testing::RecordedSession run("wait 2\nkey Ctrl+E\nwait 2\n", std::move(start));
  const auto& statuses = run.backend.statuses;
  const auto lastLine = [&] { return statuses.back().line1; };
  const std::string facts = "snow.json - element 4/50, contour 3, 4 passes, D 1.246 - ";
  const auto exporting = std::find_if(statuses.begin(), statuses.end(), [&](const StatusText& s) {
    return s.line1 == facts + "exporting snow.svg and snow.png...";
  });
  ASSERT_NE(exporting, statuses.end()) << lastLine();
  // The run's polls may end before the worker does: later polls find it.
  for (int i = 0; i < 6000 && lastLine().ends_with("..."); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    run.session.betweenPolls(*run.program);
  }
  EXPECT_EQ(lastLine(), facts + "exported snow.svg and snow.png");
  EXPECT_EQ(run.session.title(), "fraktalas - " + facts + "exported snow.svg and snow.png");
  EXPECT_TRUE(fs::exists(folder.file("snow.png")));
}

TEST(ExportKey, OutsideTheElementEditorItExportsNothing) {
  TempFolder folder;
  writeSnowflake(folder.file("snow.json"));
  // The contour editor leaves on any key; at the figure a key starts and ends the animation.
  SessionRun run(
      "wait 2\nkey m\nkey d\nwait 2\nkey Ctrl+E\nwait 3\nkey m\nkey v\nwait 2\nkey Ctrl+E\nwait 2\n"
      "key Ctrl+E\nwait 3\n",
      openDesign(folder.file("snow.json"), false, std::nullopt));
  EXPECT_EQ(folder.fileCount(), 1);
}

}  // namespace
}  // namespace fraktalas
