#include "files/drawing/figure_gif.hpp"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "files/design.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "platform/rgb8.hpp"
#include "support/sample_figures.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

const InProcessDrawing drawing;

using testing::fileContents;
using testing::TempFolder;

// Closing the file also frees the saved frames and colour maps, so pointers taken from a
// DecodedGif are good only as long as it lives.
struct GifRelease {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using DecodedGif = std::unique_ptr<GifFileType, GifRelease>;

// Gives null when the file cannot be opened, which callers have to check before use. An error
// while reading the frames is reported as a failure, but the object is still returned.
DecodedGif decode(const std::string& path) {
  int error = 0;
  DecodedGif gif(DGifOpenFileName(path.c_str(), &error));
  if (!gif) {
    ADD_FAILURE() << GifErrorString(error);
    return gif;
  }
  // Reads the whole file at once, filling SavedImages with every frame's pixels, palette and
  // extension blocks.
  EXPECT_EQ(DGifSlurp(gif.get()), GIF_OK) << GifErrorString(gif->Error);
  return gif;
}

DecodedGif exportGif(const TempFolder& folder, const ComputedFigure& figure,
                     const ExportSettings& settings) {
  exportFigure(drawing, {{}, figure}, folder.file("f.gif"), settings);
  return decode(folder.file("f.gif"));
}

// The animation as it runs, worked out on its own: three phases from a Mersenne Twister's 24-bit
// units times 5, each stepped by its amount per frame and set back to 0 past 62.832, all in
// single precision.
class PaletteModel {
 public:
  explicit PaletteModel(std::uint32_t seed) {
    std::mt19937 random(seed);
    // Dropping 8 of 32 bits leaves 24, which a float holds exactly, so the division by 2 to the
    // 24th gives a value from 0 to just below 1. A draw of 2147483648 becomes 8388608, then 0.5,
    // and the phase 2.5.
    for (float& phase : phases_)
      phase = static_cast<double>(static_cast<float>(random() >> 8) / 16777216.0f) * 5;
  }
  // Component c (0 blue, 1 green, 2 red) of attribute k as 8 bits.
  int component(int c, int k) const {
    // The tenth is rounded to a float and then widened again for the sum. Keeping it in double
    // would shift the cosine slightly and could change the result of the floor.
    const float f = k / 10.0;
    const int six =
        static_cast<int>(std::floor(std::fabs(std::cos(static_cast<double>(f) + phases_[c])) * 50));
    // Widens the 0..63 scale to 0..255 with rounding to the nearest. The floor above gives at most
    // 50, and 50 * 255 + 31 = 12781, divided by 63, gives 202, the brightest a component gets.
    return (six * 255 + 31) / 63;
  }
  void step() {
    const float steps[] = {0.027f, 0.033f, 0.041f};
    for (int c = 0; c < 3; ++c) phases_[c] = phases_[c] + steps[c];
    // A phase past the limit starts again from exactly 0; the excess is not carried over.
    for (float& phase : phases_)
      if (phase > 62.832f) phase = 0;
  }
  bool anyWrapped() const { return phases_[0] < 0.5f || phases_[1] < 0.5f || phases_[2] < 0.5f; }

 private:
  // These must stay float: rounding adds up over thousands of steps, and double would drift away
  // from the exported palettes.
  float phases_[3] = {};
};

// The animation written the plain way, every frame's pixels compressed by giflib on their own:
// the whole screen first, then the smallest box around the lit pixels (one pixel when none is).
std::string plainGif(const TempFolder& folder, const ComputedFigure& figure,
                     const ExportSettings& settings) {
  Screen screen;
  testing::drawOnScreen(screen, figure);
  // With nothing lit these all stay 0, which makes the box the single pixel at the top left
  // corner.
  int left = 0, top = 0, right = 0, bottom = 0;
  bool lit = false;
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x)
      if (screen.at(x, y) != 0) {
        // Rows are scanned downwards, so the first lit pixel fixes the top and the latest one is
        // the bottom so far. Left and right need a real comparison.
        left = lit ? std::min(left, x) : x;
        right = lit ? std::max(right, x) : x;
        top = lit ? top : y;
        bottom = y;
        lit = true;
      }
  const int background = settings.background == ExportBackground::white ? 255 : 0;
  GifColorType colours[16];
  for (int k = 0; k < 16; ++k) {
    const Rgb8 c = k == 0 ? Rgb8{} : expand(Screen::defaultPalette()[k]);
    colours[k] = {c.red, c.green, c.blue};
  }
  // Slot 0 takes the background asked for, in place of the palette's own entry.
  colours[0] = {GifByteType(background), GifByteType(background), GifByteType(background)};

  const std::string path = folder.file("plain.gif");
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  // Chooses the 89a form, which has the extension blocks used below. The version goes out with the
  // screen description, so it must be set before that.
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(16, colours);
  EXPECT_EQ(EGifPutScreenDesc(gif, 640, 480, 8, 0, map), GIF_OK);
  const GifByteType loops[] = {1, 0, 0};
  // The looping block concerns the whole animation, so it is written once, ahead of the first
  // frame.
  EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
  EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
  EGifPutExtensionBlock(gif, 3, loops);
  EGifPutExtensionTrailer(gif);
  PaletteModel model(settings.seed.value_or(1));
  std::vector<GifPixelType> row;
  for (int n = 0; n < settings.frames.value_or(defaultGifFrames); ++n) {
    // The shared map has already been written as the global palette, so it can be reused for each
    // frame's own. Slot 0 is left alone and keeps the background. The model counts blue, green,
    // red, hence 2, 1, 0 for red, green, blue.
    for (int k = 1; k < 16; ++k)
      map->Colors[k] = {GifByteType(model.component(2, k)), GifByteType(model.component(1, k)),
                        GifByteType(model.component(0, k))};
    // Stepped after its colours are taken, so that frame 0 shows the starting phases.
    model.step();
    // Later frames cover only the box, so the earlier picture has to stay in place beneath them.
    // The control block applies to the image that follows it and must be written first.
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, gifFrameDelay(n),
                                       NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(EGifGCBToExtension(&control, extension)),
                     extension);
    const int x0 = n == 0 ? 0 : left, y0 = n == 0 ? 0 : top;
    // The box's edges are inclusive, hence the + 1: left and right both 0 still give a width of 1.
    const int width = n == 0 ? 640 : right - left + 1, height = n == 0 ? 480 : bottom - top + 1;
    EXPECT_EQ(EGifPutImageDesc(gif, x0, y0, width, height, false, map), GIF_OK);
    for (int y = y0; y < y0 + height; ++y) {
      // giflib takes a line that it may write to, so it gets a copy and the screen stays unchanged
      // for the next frame.
      row.assign(&screen.pixels()[y * 640 + x0], &screen.pixels()[y * 640 + x0 + width]);
      EXPECT_EQ(EGifPutLine(gif, row.data(), width), GIF_OK);
    }
  }
  GifFreeMapObject(map);
  // Closing writes the end of the file, so the content can be read only after it.
  EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
  return fileContents(path);
}

// Gives the vectors slots from 15 downwards. At most 15 vectors fit before the slot reaches 0, the
// background.
ComputedFigure linesFigure(std::vector<VectorRec> vectors) {
  ComputedFigure figure;
  int colour = 15;
  for (const VectorRec& v : vectors) figure.lines.push_back({v, colour--});
  return figure;
}

// Every frame after the first repeats the first box's compressed data: the file is the same as
// the one that compresses every frame again, for figures that are empty, a single pixel in a
// corner, lit to all four edges (the box is the whole screen), and of many colours.
TEST(GifExport, TheSameBytesAsCompressingEveryFrame) {
  struct Case {
    const char* name;
    ComputedFigure figure;
    int frames;
    std::uint32_t seed;
    ExportBackground background;
  };
  const Case cases[] = {
      {"empty", {}, 4, 1, ExportBackground::black},
      {"pixel", linesFigure({{0, 0, 0, 0}}), 3, 5, ExportBackground::white},
      {"far pixel", linesFigure({{639, 639, 479, 479}}), 2, 1, ExportBackground::black},
      {"edges", linesFigure({{0, 639, 479, 0}, {0, 0, 0, 479}, {639, 639, 0, 479}}), 5, 3,
       ExportBackground::black},
      {"one frame", testing::snowflakeFigure(), 1, 1, ExportBackground::black},
      {"snowflake", testing::snowflakeFigure(), 40, 4000000000u, ExportBackground::white},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    ExportSettings settings;
    settings.frames = c.frames;
    settings.seed = c.seed;
    settings.background = c.background;
    settings.palette = ExportPalette::screenExact;
    exportFigure(drawing, {{}, c.figure}, folder.file("f.gif"), settings);
    const std::string exported = fileContents(folder.file("f.gif")),
                      plain = plainGif(folder, c.figure, settings);
    EXPECT_TRUE(exported == plain)
        << c.name << ": " << exported.size() << " bytes against " << plain.size();
  }
}

TEST(GifExport, TheScreensPixelsOnceAndOnePaletteAFrame) {
  const ComputedFigure figure = testing::snowflakeFigure();
  Screen screen;
  testing::drawOnScreen(screen, figure);
  TempFolder folder;
  const DecodedGif gif = exportGif(folder, figure, {});
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->SWidth, 640);
  EXPECT_EQ(gif->SHeight, 480);
  ASSERT_EQ(gif->ImageCount, 182);

  int totalDelay = 0;
  for (int n = 0; n < gif->ImageCount; ++n) {
    const SavedImage& frame = gif->SavedImages[n];
    const GifImageDesc& box = frame.ImageDesc;
    if (n == 0) {
      // The first frame has to cover the whole screen, as there is nothing beneath it yet.
      EXPECT_EQ(box.Width * box.Height, 640 * 480);
    }
    for (int y = 0; y < box.Height; ++y) {
      const GifByteType* row = frame.RasterBits + y * box.Width;
      // A frame's rows are box.Width long while the screen's are Screen::width, so the box's
      // corner is added on the screen's side only. Palette slots are compared, not colours.
      ASSERT_TRUE(std::equal(row, row + box.Width,
                             &screen.pixels()[(box.Top + y) * Screen::width + box.Left]))
          << "frame " << n << " row " << y;
    }
    ASSERT_NE(box.ColorMap, nullptr);
    EXPECT_EQ(box.ColorMap->ColorCount, 16);

    GraphicsControlBlock control{};
    ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), n, &control), GIF_OK);
    EXPECT_TRUE(control.DelayTime == 5 || control.DelayTime == 6) << n;
    EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
    totalDelay += control.DelayTime;
    // Delays are whole hundredths of a second, but a frame lasts 100 / 18.2065, about 5.49. The
    // running total must stay within half a unit of the exact time, so the first three delays come
    // out as 5, 6 and 5 and the error does not build up.
    EXPECT_NEAR(totalDelay, (n + 1) * 100 / 18.2065, 0.5) << n;
  }
  // Later frames carry only the box around the figure.
  const GifImageDesc& box = gif->SavedImages[1].ImageDesc;
  for (int y = 0; y < Screen::height; ++y) {
    for (int x = 0; x < Screen::width; ++x) {
      const bool inside =
          x >= box.Left && x < box.Left + box.Width && y >= box.Top && y < box.Top + box.Height;
      if (!inside) {
        // Nothing lit may lie outside the box, or later frames would leave part of the figure out.
        ASSERT_EQ(screen.at(x, y), 0);
      }
    }
  }
  // Shows that the box is really narrower than the screen; a full-size one would pass the loop
  // above.
  EXPECT_LT(gif->SavedImages[1].ImageDesc.Width, 400);
}

// At a size of its own the screen is drawn again: each vector's middle, at twice the size, holds
// its colour, and its line is as wide as asked (3 pixels across a horizontal vector).
TEST(GifExport, AtTwiceTheSizeWithWiderLines) {
  const ComputedFigure figure = testing::snowflakeFigure();
  TempFolder folder;
  ExportSettings settings;
  settings.width = 1280;
  settings.lineWidth = 3;
  settings.frames = 2;
  const DecodedGif gif = exportGif(folder, figure, settings);
  ASSERT_TRUE(gif);
  ASSERT_EQ(gif->SWidth, 1280);
  ASSERT_EQ(gif->SHeight, 960);
  const GifByteType* pixels = gif->SavedImages[0].RasterBits;
  const auto at = [&](double x, double y) {
    return pixels[static_cast<int>(y) * 1280 + static_cast<int>(x)];
  };
  int horizontal = 0;
  for (const FigureLine& line : figure.lines) {
    const VectorRec& v = line.vector;
    const double x = v.x1 + v.x2, y = v.y1 + v.y2;  // the middle at twice the size
    ASSERT_EQ(at(x, y), line.colour) << x << ", " << y;
    if (v.y1 != v.y2 || std::abs(v.x2 - v.x1) < 4) continue;
    ++horizontal;
    // Lit are the rows whose centres lie within half the width of the line, not the others.
    for (int row = static_cast<int>(y) - 4; row <= static_cast<int>(y) + 4; ++row) {
      const double off = std::abs(row + 0.5 - y);
      if (off < 1.4) {
        EXPECT_EQ(at(x, row), line.colour) << y << " row " << row;
      } else if (off > 1.6) {
        EXPECT_EQ(at(x, row), 0) << y << " row " << row;
      }
    }
  }
  EXPECT_GT(horizontal, 10);
}

// A short line keeps every frame small, so that the test runs past the point where every phase
// has been set back to 0 at least once.
TEST(GifExport, PalettesFollowTheAnimationForTheSeed) {
  for (std::uint32_t seed : {1u, 7u, 4000000000u}) {
    TempFolder folder;
    ExportSettings settings;
    settings.frames = 2400;
    settings.seed = seed;
    settings.background = seed == 7 ? ExportBackground::white : ExportBackground::black;
    settings.palette = ExportPalette::screenExact;
    const DecodedGif gif = exportGif(folder, testing::shortLineFigure(), settings);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 2400);
    PaletteModel model(seed);
    int wraps = 0;
    for (int n = 0; n < gif->ImageCount; ++n) {
      const GifColorType* colours = gif->SavedImages[n].ImageDesc.ColorMap->Colors;
      const int background = seed == 7 ? 255 : 0;
      ASSERT_EQ(colours[0].Red, background);
      ASSERT_EQ(colours[0].Blue, background);
      for (int k = 1; k <= 15; ++k) {
        ASSERT_EQ(colours[k].Blue, model.component(0, k))
            << seed << " frame " << n << " attribute " << k;
        ASSERT_EQ(colours[k].Green, model.component(1, k))
            << seed << " frame " << n << " attribute " << k;
        ASSERT_EQ(colours[k].Red, model.component(2, k))
            << seed << " frame " << n << " attribute " << k;
      }
      model.step();
      wraps += model.anyWrapped();
    }
    EXPECT_GT(wraps, 0) << seed;
  }
}

TEST(GifExport, TheSameSeedMakesTheSameFile) {
  const ComputedFigure figure = testing::shortLineFigure();
  TempFolder folder;
  ExportSettings settings;
  settings.frames = 20;
  exportFigure(drawing, {{}, figure}, folder.file("a.gif"), settings);
  exportFigure(drawing, {{}, figure}, folder.file("b.gif"), settings);
  // The first two files were made with no seed set, which stands for 1, so 2 must give other
  // palettes.
  settings.seed = 2;
  exportFigure(drawing, {{}, figure}, folder.file("c.gif"), settings);
  EXPECT_EQ(fileContents(folder.file("a.gif")), fileContents(folder.file("b.gif")));
  EXPECT_NE(fileContents(folder.file("a.gif")), fileContents(folder.file("c.gif")));
}

// The colour map of frame n of a decoded GIF, as 16 triples.
std::vector<int> frameColours(const GifFileType& gif, int n) {
  std::vector<int> colours;
  for (int k = 0; k < 16; ++k) {
    const GifColorType& c = gif.SavedImages[n].ImageDesc.ColorMap->Colors[k];
    colours.insert(colours.end(), {c.Red, c.Green, c.Blue});
  }
  return colours;
}

// An element of four quarters, grown two passes, makes each contour vector 16 pieces in slots of
// the first two colours. The view (99.875, 99.875)-(259.875, 209.875) is 640x440 pixels, four a
// screen pixel with the contour's points and the pieces' ends at pixels' centres, so its lines, a
// pixel wide, light exactly the pixels along the contour, each in the colour of the last piece
// through it that the view's figure draws: that picture under the same palettes, frames and
// delays as the whole figure's GIF.
TEST(GifExport, AViewsLinesInTheirColoursCyclingAsTheWholeFigure) {
  Design design;
  design.element = {
      {50, 140, 250, 250}, {140, 230, 250, 250}, {230, 320, 250, 250}, {320, 410, 250, 250}};
  design.contour = {{110, 250, 130, 130}, {130, 130, 135, 195}, {250, 150, 200, 200}};
  design.iterationCount = 2;
  // Each contour vector in output pixels: its line along a row or a column, from a to b.
  const struct {
    bool row;
    int at, a, b;
  } contour[] = {{true, 120, 40, 600}, {false, 120, 140, 380}, {true, 400, 600, 200}};
  constexpr int width = 640, height = 440;
  std::vector<bool> lit(width * height, false);
  for (const auto& line : contour)
    for (int p = std::min(line.a, line.b); p <= std::max(line.a, line.b); ++p)
      lit[static_cast<std::size_t>(line.row ? line.at * width + p : p * width + line.at)] = true;

  TempFolder folder;
  ExportSettings settings;
  settings.frames = 30;
  settings.seed = 9;
  exportFigure(drawing, exportedFigure(design), folder.file("whole.gif"), settings);
  settings.view = ViewRect{99.875, 99.875, 259.875, 209.875};
  const ViewedFigure viewed = viewedFigure(design, folder.file("view.gif"), settings, 2);
  exportFigure(drawing, viewed.exported, folder.file("view.gif"), settings);
  const DecodedGif whole = decode(folder.file("whole.gif")), view = decode(folder.file("view.gif"));
  ASSERT_TRUE(whole && view);
  ASSERT_EQ(view->SWidth, width);
  ASSERT_EQ(view->SHeight, height);
  ASSERT_EQ(view->ImageCount, whole->ImageCount);

  // The colour of the pixel at (x, y): the last line of the view's figure through its centre.
  const auto colourAt = [&](int x, int y) {
    int colour = 0;
    for (const FigureLine& line : viewed.exported.figure.lines) {
      const VectorRec& v = line.vector;
      if (std::min(v.x1, v.x2) <= x + 0.5 && x + 0.5 <= std::max(v.x1, v.x2) &&
          std::min(v.y1, v.y2) <= y + 0.5 && y + 0.5 <= std::max(v.y1, v.y2))
        colour = line.colour;
    }
    return colour;
  };
  const GifByteType* first = view->SavedImages[0].RasterBits;
  std::vector<int> colours;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const GifByteType pixel = first[y * width + x];
      ASSERT_EQ(pixel != 0, lit[static_cast<std::size_t>(y * width + x)]) << x << ", " << y;
      if (pixel == 0) continue;
      ASSERT_EQ(pixel, colourAt(x, y)) << x << ", " << y;
      if (std::find(colours.begin(), colours.end(), pixel) == colours.end())
        colours.push_back(pixel);
    }
  EXPECT_EQ(colours.size(), 2u);
  for (int n = 0; n < view->ImageCount; ++n) {
    GraphicsControlBlock viewControl{}, wholeControl{};
    ASSERT_EQ(DGifSavedExtensionToGCB(view.get(), n, &viewControl), GIF_OK);
    ASSERT_EQ(DGifSavedExtensionToGCB(whole.get(), n, &wholeControl), GIF_OK);
    EXPECT_EQ(viewControl.DelayTime, wholeControl.DelayTime) << n;
    EXPECT_EQ(frameColours(*view, n), frameColours(*whole, n)) << n;
    if (n == 0) continue;
    // Later frames are the box of the lit pixels, columns 40 to 600 and rows 120 to 400.
    const SavedImage& frame = view->SavedImages[n];
    ASSERT_EQ(frame.ImageDesc.Left, 40);
    ASSERT_EQ(frame.ImageDesc.Top, 120);
    ASSERT_EQ(frame.ImageDesc.Width, 561);
    ASSERT_EQ(frame.ImageDesc.Height, 281);
    for (int y = 0; y < 281; ++y)
      ASSERT_TRUE(std::equal(frame.RasterBits + y * 561, frame.RasterBits + (y + 1) * 561,
                             first + (120 + y) * width + 40))
          << "frame " << n << " row " << y;
  }
}

TEST(GifExport, AnEmptyFigureIsABlackScreen) {
  TempFolder folder;
  ExportSettings settings;
  settings.frames = 3;
  const DecodedGif gif = exportGif(folder, {}, settings);
  ASSERT_TRUE(gif);
  ASSERT_EQ(gif->ImageCount, 3);
  // The first frame holds the full 640 by 480 slots, and slot 0 is black unless another background
  // is set.
  for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(gif->SavedImages[0].RasterBits[i], 0);
}

}  // namespace
}  // namespace fraktalas
