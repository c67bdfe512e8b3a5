#include "files/export_palette.hpp"

#include <cairo.h>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "files/design_file.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "support/sample_figures.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

const InProcessDrawing drawing;
using testing::fileContents;
using testing::TempFolder;

// WCAG 2's relative luminance and contrast, from its definition.
double wcagContrast(double r, double g, double b, double r2, double g2, double b2) {
  const auto lin = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double l1 = 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  const double l2 = 0.2126 * lin(r2) + 0.7152 * lin(g2) + 0.0722 * lin(b2);
  return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

TEST(ExportPalette, ContrastAsWcagDefinesIt) {
  EXPECT_NEAR(contrastRatio({255, 255, 255}, {0, 0, 0}), 21, 1e-9);
  EXPECT_NEAR(contrastRatio({0, 170, 170}, {255, 255, 255}),
              wcagContrast(0, 170 / 255.0, 170 / 255.0, 1, 1, 1), 1e-9);
  EXPECT_LT(contrastRatio({0, 170, 170}, {255, 255, 255}), 3);  // the screen's cyan on paper
  EXPECT_EQ(standingOut({255, 255, 255}, {255, 255, 255}), (Rgb8{0, 0, 0}));
  EXPECT_EQ(standingOut({0, 170, 0}, {255, 255, 255}), (Rgb8{0, 170, 0}));  // stands already
}

// Every vector's colour of every palette but screen-exact, in the SVG that the program writes,
// stands at least 3:1 against the background; the figure has each of the 16 screen colours, the
// growth starts with the white contour.
TEST(ExportPalette, EveryLineStandsThreeToOneOnBothBackgrounds) {
  const Design design{testing::kochElement, testing::triangleContour, 4};
  ComputedFigure figure = testing::snowflakeFigure();
  for (std::size_t i = 0; i < figure.lines.size(); ++i)
    figure.lines[i].colour = static_cast<int>(i % 16);
  const std::regex stroke(R"(stroke:rgb\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\))");
  for (const PaletteRow& row : exportPalettes()) {
    if (row.palette == ExportPalette::screenExact) continue;
    for (const ExportBackground background : {ExportBackground::black, ExportBackground::white}) {
      const double paper = background == ExportBackground::white ? 1 : 0;
      TempFolder folder;
      ExportSettings settings;
      settings.palette = row.palette;
      settings.background = background;
      for (const bool growth : {false, true}) {
        settings.growth = growth;
        exportFigure(drawing, {design, figure}, folder.file("f.svg"), settings);
        const std::string svg = fileContents(folder.file("f.svg"));
        int strokes = 0;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), stroke);
             it != std::sregex_iterator(); ++it, ++strokes) {
          const double contrast = wcagContrast(std::stod((*it)[1]) / 100, std::stod((*it)[2]) / 100,
                                               std::stod((*it)[3]) / 100, paper, paper, paper);
          ASSERT_GE(contrast, 3 - 1e-6) << row.name << " on " << paper << ": " << (*it)[0];
        }
        EXPECT_GT(strokes, 0) << row.name;
      }
    }
  }
}

// The screen palette's GIF: every colour of every frame 3:1 against the background.
TEST(ExportPalette, TheGifsCyclingColoursStandOut) {
  for (const ExportBackground background : {ExportBackground::black, ExportBackground::white}) {
    TempFolder folder;
    ExportSettings settings;
    settings.background = background;
    settings.frames = 200;
    exportFigure(drawing, {{}, testing::shortLineFigure()}, folder.file("f.gif"), settings);
    int error = 0;
    GifFileType* gif = DGifOpenFileName(folder.file("f.gif").c_str(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    const double paper = background == ExportBackground::white ? 1 : 0;
    for (int n = 0; n < gif->ImageCount; ++n) {
      const GifColorType* colours = gif->SavedImages[n].ImageDesc.ColorMap->Colors;
      for (int k = 1; k < 16; ++k)
        ASSERT_GE(wcagContrast(colours[k].Red / 255.0, colours[k].Green / 255.0,
                               colours[k].Blue / 255.0, paper, paper, paper),
                  3 - 1e-6)
            << "frame " << n << " colour " << k;
    }
    DGifCloseFile(gif, &error);
  }
}

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// The pixels that differ from the background by more than a tenth, in any component.
int linePixels(const std::string& path, std::uint32_t background) {
  std::unique_ptr<cairo_surface_t, SurfaceRelease> image(
      cairo_image_surface_create_from_png(path.c_str()));
  const int width = cairo_image_surface_get_width(image.get());
  const int height = cairo_image_surface_get_height(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  const unsigned char* data = cairo_image_surface_get_data(image.get());
  int count = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel =
          *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      for (int shift : {0, 8, 16})
        if (std::abs(int(pixel >> shift & 255) - int(background >> shift & 255)) > 25) {
          ++count;
          break;
        }
    }
  return count;
}

// The tree, with white and light vectors among its colours: on white the screen palette keeps
// its line pixels, where the screen's exact colours lose a good part of them.
TEST(ExportPalette, TheTreeOnWhiteKeepsItsLinePixels) {
  const ExportedFigure tree =
      exportedFigure(readDesignFile(std::string(FRAKTALAS_DEMO_DIR) + "/tree.json"));
  TempFolder folder;
  ExportSettings settings;
  settings.width = 1280;
  exportFigure(drawing, tree, folder.file("black.png"), settings);
  settings.background = ExportBackground::white;
  exportFigure(drawing, tree, folder.file("white.png"), settings);
  settings.palette = ExportPalette::screenExact;
  exportFigure(drawing, tree, folder.file("exact.png"), settings);
  const double onBlack = linePixels(folder.file("black.png"), 0);
  const double onWhite = linePixels(folder.file("white.png"), 0xffffff);
  const double exact = linePixels(folder.file("exact.png"), 0xffffff);
  EXPECT_GT(onWhite / onBlack, 0.98) << onWhite << " of " << onBlack;
  EXPECT_LT(exact / onBlack, 0.9) << exact << " of " << onBlack;
}

// The taper: a line as wide as the square root of its length over the longest's, at least a
// quarter; the widths are points of the page whatever its size.
TEST(ExportPalette, TheTaperThinsShorterVectors) {
  ComputedFigure figure;
  figure.lines = {{{100, 300, 100, 100}, 1}, {{100, 150, 200, 200}, 2}, {{100, 101, 300, 300}, 3}};
  TempFolder folder;
  ExportSettings settings;
  settings.lineWidth = 4;
  settings.taper = true;
  settings.width = 1280;
  exportFigure(drawing, {{}, figure}, folder.file("f.svg"), settings);
  const std::string svg = fileContents(folder.file("f.svg"));
  const std::regex width(R"(stroke-width:([0-9.]+);)");
  std::vector<double> widths;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), width); it != std::sregex_iterator();
       ++it)
    widths.push_back(std::stod((*it)[1]));
  EXPECT_EQ(widths, (std::vector<double>{4, 2, 1}));  // lengths 200, 50 (a half) and 1 (a quarter)
}

// The ramp runs from one end to the other along the drawing order.
TEST(ExportPalette, TheGradientRunsAlongTheSequence) {
  for (const ExportBackground background : {ExportBackground::black, ExportBackground::white}) {
    const Rgb8 first = rampColour(0, background), last = rampColour(1, background);
    EXPECT_NE(first, last);
    double before = -1;
    for (int i = 0; i <= 10; ++i) {
      const Rgb8 c = rampColour(i / 10.0, background);
      const double lightness = contrastRatio(c, {0, 0, 0});
      EXPECT_GT(lightness, before) << i;  // ever lighter: the ramp's order
      before = lightness;
    }
  }
}

}  // namespace
}  // namespace fraktalas
