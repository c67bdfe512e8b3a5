// Every demo under demos/ plays headless to its end and leaves its finished figure on the
// screen: the one that the model grows from the element, contour and count the demo set up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fractal_model.hpp"
#include "support/journey_runner.hpp"
#include "support/scenario_files.hpp"
#include "support/screen_checks.hpp"

namespace fraktalas {
namespace {

std::vector<std::filesystem::path> demoFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(FRAKTALAS_DEMO_DIR))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Demos, EachEndsOnItsFigure) {
  const auto files = demoFiles();
  EXPECT_GE(files.size(), 3u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    ASSERT_NO_THROW(loadScript(file.string()));
    const testing::JourneyRun run =
        testing::playJourney(testing::readTextFile(file.string()), file.string());
    ASSERT_EQ(run.exitCode, 0) << run.message;

    const testing::Checkpoint& end = run.at("end");
    EXPECT_GT(end.state.elementCount, 0);
    EXPECT_FALSE(testing::showsText(end.screen, 4, 65, "Meniu"));
    EXPECT_EQ(end.screen.palette(), Screen::defaultPalette());
    const auto pixels = testing::comparePixels(end.screen, testing::modelFigureScreen(end.state));
    EXPECT_GT(pixels.lit, 1500);
    EXPECT_LE(pixels.different, pixels.lit / 200) << pixels.different << " of " << pixels.lit;
  }
}

}  // namespace
}  // namespace fraktalas
