#include "files/figure_view.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_export.hpp"
#include "support/temp_folder.hpp"

namespace fraktalas {
namespace {

const InProcessDrawing drawing;

constexpr float huge = std::numeric_limits<float>::max();
constexpr float infinity = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

TEST(FigureView, TheFrameFillsTheOutputCentred) {
  const FigureView page = frameView(1280, 960);
  EXPECT_EQ(page.scale, 2);
  EXPECT_EQ(page.outputX(639), 1278);
  EXPECT_EQ(page.lineWidth, 2);
  const FigureView wide = frameView(1000, 480);  // the frame in the middle, bars left and right
  EXPECT_EQ(wide.scale, 1);
  EXPECT_EQ(wide.outputX(0), 180);
  EXPECT_EQ(wide.outputY(0), 0);
}

TEST(FigureView, FittingTakesTheBoxAndAMarginAtTheSizesAspect) {
  ComputedFigure figure;
  figure.lines = {{{100, 300, 100, 200}, 1},
                  {{nan, nan, 5, 5}, 2}};  // the box of the finite points
  const FigureView view = fittedView(figure, 640, 480);
  // 200 x 100 and a margin of 10: 220 wide sets the scale, the height is centred.
  EXPECT_DOUBLE_EQ(view.scale, 640 / 220.0);
  EXPECT_NEAR(view.outputX(90), 0, 1e-9);
  EXPECT_NEAR(view.outputX(310), 640, 1e-9);
  EXPECT_NEAR(view.outputY(150), 240, 1e-9);
  EXPECT_EQ(view.lineWidth, 1);

  ComputedFigure point;
  point.lines = {{{50, 50, 60, 60}, 3}};  // no extent: the least margin of two pixels
  EXPECT_DOUBLE_EQ(fittedView(point, 640, 480).scale, 480 / 4.0);
  EXPECT_EQ(fittedView(ComputedFigure{}, 640, 480).scale, 1);  // nothing to fit: the frame
}

TEST(FigureView, SegmentsAreClippedAndNonFiniteOnesDropped) {
  const FigureView view = frameView(640, 480);
  const auto inside = view.place({10.5f, 20.25f, 30, 40});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->x1, 10.5);  // untouched ends keep their coordinates exactly
  EXPECT_EQ(inside->y2, 40);
  EXPECT_FALSE(view.place({-50, -10, 100, 100}));  // wholly left of the output
  EXPECT_FALSE(view.place({nan, 10, 10, 10}));
  EXPECT_FALSE(view.place({infinity, 10, 10, 10}));
  const auto across = view.place({-1e7f, 1e7f, 240, 480});
  ASSERT_TRUE(across);
  EXPECT_NEAR(across->x1, -view.lineWidth * 2, 1e-6);
  EXPECT_NEAR(across->x2, 640 + view.lineWidth * 2, 1e-6);
  EXPECT_NEAR(across->y1, 360, 1e-3);
  // Ends at the largest floats: their place is beyond any precision, but it stays on the output.
  for (const VectorRec& v : {VectorRec{-huge, huge, -huge, huge}, VectorRec{-huge, huge, 240, 240},
                             VectorRec{huge, -huge, 0, huge}}) {
    const auto placed = view.place(v);
    if (!placed) continue;
    for (double c : {placed->x1, placed->x2}) EXPECT_TRUE(c >= -2 && c <= 642) << c;
    for (double c : {placed->y1, placed->y2}) EXPECT_TRUE(c >= -2 && c <= 482) << c;
  }
}

TEST(FigureView, ExtremeFiguresExportInEveryFormat) {
  ComputedFigure figure;
  figure.lines = {{{-huge, huge, -huge, huge}, 1}, {{nan, 1, 2, 3}, 2},
                  {{0, infinity, 0, 0}, 3},        {{5, 5, 5, 5}, 4},
                  {{100, 200, 100, 100}, 17},      {{huge, huge, huge, huge}, -1}};
  for (bool fit : {false, true}) {
    for (const char* name : {"f.svg", "f.pdf", "f.png", "f.gif"}) {
      testing::TempFolder folder;
      ExportSettings settings;
      const bool gif = std::string(name) == "f.gif";
      settings.fit = fit && !gif;
      if (gif) settings.frames = 2;
      const ExportedFigure exported{Design{}, figure};
      EXPECT_NO_THROW(exportFigure(drawing, exported, folder.file(name), settings)) << name;
      EXPECT_EQ(folder.fileCount(), 1) << name;
    }
  }
}

}  // namespace
}  // namespace fraktalas
