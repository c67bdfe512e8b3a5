/*
 * Exports growth GIFs, decodes them with giflib and compares what a viewer would see after each
 * frame with the screen the program itself leaves for the same number of passes. play layers the
 * frames' boxes into full screens, and vykdykScreen runs the headless program once per count. Both
 * return one byte per pixel, row by row from the top, so whole screens compare with ==.
 */
#include "files/drawing/growth_gif.hpp"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/session/design_state.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "support/engine_fixture.hpp"
#include "support/sample_figures.hpp"
#include "support/temp_folder.hpp"
#include "support/test_program.hpp"

namespace fraktalas {
namespace {

const InProcessDrawing drawing;

// giflib's handle must be closed by its own call, not deleted. unique_ptr skips the deleter for a
// null pointer, so a failed open needs no extra care.
struct GifRelease {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The screen after each frame, each frame's box put over what the frames before left.
struct PlayedGif {
  // Full screens, one per frame, even where the frame itself carries only a smaller box.
  std::vector<std::vector<GifByteType>> screens;
  // In hundredths of a second, the unit of the GIF control block.
  std::vector<int> delays;
  bool loops = false;
  GifColorType background{};
};

PlayedGif play(const std::string& path) {
  int error = 0;
  std::unique_ptr<GifFileType, GifRelease> gif(DGifOpenFileName(path.c_str(), &error));
  PlayedGif played;
  // The null check comes first so that DGifSlurp gets an open file. On failure the result has no
  // screens, and the callers' size assertions stop them before they index into it.
  if (!gif || DGifSlurp(gif.get()) != GIF_OK) {
    ADD_FAILURE() << "cannot decode " << path;
    return played;
  }
  EXPECT_EQ(gif->SWidth, Screen::width);
  EXPECT_EQ(gif->SHeight, Screen::height);
  played.background = gif->SColorMap->Colors[0];
  // 255 lies outside the 16 screen colours, so a pixel that no frame has covered yet shows up as a
  // difference instead of passing for background.
  std::vector<GifByteType> screen(static_cast<std::size_t>(Screen::width) * Screen::height, 255);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const GifImageDesc& box = image.ImageDesc;
    // Box coordinates are shifted to the screen's: with Left 40 and Top 120, the first pixel of
    // the box's second row lands at 121 * 640 + 40 = 77480. Colour 0 overwrites like the others.
    for (int y = 0; y < box.Height; ++y)
      for (int x = 0; x < box.Width; ++x)
        screen[static_cast<std::size_t>((box.Top + y) * Screen::width + box.Left + x)] =
            image.RasterBits[y * box.Width + x];
    played.screens.push_back(screen);
    GraphicsControlBlock control{};
    EXPECT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
    played.delays.push_back(control.DelayTime);
    // giflib keeps the extensions read before an image with that image, so the loop block is
    // looked for in the frames' lists. The function code is tested first, so 11 bytes are read
    // only from an application block.
    for (int e = 0; e < image.ExtensionBlockCount; ++e)
      played.loops = played.loops ||
                     (image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE &&
                      std::string(reinterpret_cast<char*>(image.ExtensionBlocks[e].Bytes), 11) ==
                          "NETSCAPE2.0");
  }
  return played;
}

// The screen that "Vykdyk" leaves with the design and this count, in the headless program.
std::vector<GifByteType> vykdykScreen(const Design& design, std::int16_t count) {
  // A new program for each call keeps an earlier count's drawing out of this screen. The design
  // has to be applied before the run, which draws from the program's state.
  testing::TestProgram tp;
  Design counted = design;
  counted.iterationCount = count;
  applyDesign(tp.state(), counted);
  tp.run([&] { executeFractal(*tp); });
  std::vector<GifByteType> screen;
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x)
      screen.push_back(static_cast<GifByteType>(tp.screen.at(x, y)));
  return screen;
}

TEST(GrowthGif, EachFrameIsTheScreenOfVykdykWithItsCountHeldASecond) {
  Design snowflake;
  snowflake.element = testing::kochElement;
  snowflake.contour = testing::triangleContour;
  snowflake.iterationCount = 4;
  Design cut;
  cut.element = testing::zigzagElement(18);
  cut.contour = {{40, 600, 300, 300}, {600, 40, 100, 120}};
  // The largest 16-bit count still gives five frames: passes 0 to 3, then one for the count
  // itself, not one for each of its passes.
  cut.iterationCount = 32767;
  const struct {
    const char* name;
    Design design;
    std::vector<std::int16_t> passes;
  } cases[] = {
      {"the snowflake", snowflake, {0, 1, 2, 3, 4}},
      {"cut in the third pass, then the count", cut, {0, 1, 2, 3, 32767}},
  };
  for (const auto& c : cases) {
    testing::TempFolder folder;
    ExportSettings settings;
    settings.growth = true;
    exportFigure(drawing, exportedFigure(c.design), folder.file("g.gif"), settings);
    const PlayedGif played = play(folder.file("g.gif"));
    ASSERT_EQ(played.screens.size(), c.passes.size()) << c.name;
    // EXPECT_TRUE on the comparison keeps a failure message short, where EXPECT_EQ would print
    // from vectors of 640 * 480 = 307200 entries.
    for (std::size_t i = 0; i < c.passes.size(); ++i)
      EXPECT_TRUE(played.screens[i] == vykdykScreen(c.design, c.passes[i]))
          << c.name << ", pass " << c.passes[i];
    EXPECT_EQ(played.delays, std::vector<int>(c.passes.size(), growthFrameDelay)) << c.name;
    EXPECT_TRUE(played.loops) << c.name;
    EXPECT_EQ(played.background.Red, 0) << c.name;
  }
}

TEST(GrowthGif, OnWhiteAndForTheContourAlone) {
  Design contour;
  contour.element = testing::kochElement;
  contour.contour = testing::triangleContour;
  contour.iterationCount = 0;
  testing::TempFolder folder;
  ExportSettings settings;
  settings.growth = true;
  settings.background = ExportBackground::white;
  exportFigure(drawing, exportedFigure(contour), folder.file("g.gif"), settings);
  const PlayedGif played = play(folder.file("g.gif"));
  ASSERT_EQ(played.screens.size(), 1u);
  // A white background changes the colour behind entry 0 and not the pixel values, so the same
  // program screen serves for comparison.
  EXPECT_TRUE(played.screens[0] == vykdykScreen(contour, 0));
  EXPECT_EQ(played.background.Red, 255);
  EXPECT_EQ(played.background.Blue, 255);
}

}  // namespace
}  // namespace fraktalas
