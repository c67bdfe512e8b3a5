// The figure grown for a view at 1920x1080 pixels: the snowflake's whole picture and views a
// thousand and a million times deeper into a corner of its curve (each growth as a zoom step
// asks for it), and the Heighway dragon's whole picture, which fills its area with vectors of a
// pixel; and the view panel's picture of the tree, grown and drawn. The view's regrowth after a
// zoom step aims at 100 ms; the counters say how many vectors the view holds and how deep it went.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/session/view_growth.hpp"
#include "engine/deep_figure.hpp"
#include "files/drawing/cairo_output.hpp"
#include "files/drawing/in_process_drawing.hpp"
#include "files/figure_view.hpp"

namespace fraktalas::bench {
namespace {

constexpr double viewWidth = 1920, viewHeight = 1080;

const std::vector<VectorRec> kochElement = {{50, 170, 250, 250},
                                            {170, 230, 250, 146.07695f},
                                            {230, 290, 146.07695f, 250},
                                            {290, 410, 250, 250}};
const std::vector<VectorRec> triangle = {
    {145, 505, 135, 135}, {505, 325, 135, 445}, {325, 145, 445, 135}};
const std::vector<VectorRec> dragonElement = {{110, 230, 290, 170}, {350, 230, 290, 170}};
const std::vector<VectorRec> dragonStart = {{120, 520, 300, 300}};

// A rectangle of the picture of the view's aspect, zoom times smaller than 640 wide, about a
// corner of the snowflake, where its curve starts at every depth.
ViewRect zoomed(double zoom) {
  const double w = 640 / zoom, h = w * viewHeight / viewWidth, x = 145, y = 135;
  return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

void growView(benchmark::State& state, const std::vector<VectorRec>& element,
              const std::vector<VectorRec>& contour, const ViewRect& view) {
  const std::vector<DeepElementVector> deep = deepElement(element);
  const DeepLimits limits{view.width() / viewWidth, std::nullopt};
  DeepFigure figure;
  for (auto _ : state) {
    figure = growDeepFigure(deep, contour, view, limits);
    benchmark::DoNotOptimize(figure.lines.data());
  }
  state.counters["vectors"] = static_cast<double>(figure.lines.size());
  state.counters["passes"] = figure.deepestPass;
}

void BM_SnowflakeWhole(benchmark::State& state) {
  growView(state, kochElement, triangle, {0, 0, 640, 360});
}
void BM_SnowflakeZoomedThousandfold(benchmark::State& state) {
  growView(state, kochElement, triangle, zoomed(1e3));
}
void BM_SnowflakeZoomedMillionfold(benchmark::State& state) {
  growView(state, kochElement, triangle, zoomed(1e6));
}
void BM_DragonWhole(benchmark::State& state) {
  growView(state, dragonElement, dragonStart, {0, 0, 640, 360});
}
BENCHMARK(BM_SnowflakeWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SnowflakeZoomedThousandfold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SnowflakeZoomedMillionfold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DragonWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

// The view panel's pictures at 1920x1080, grown and drawn as a zoom step asks for them: the tree
// whole (2.2 million vectors of a pixel), first with vectors of four pixels, as the panel shows it
// first, and of two; and the snowflake and the dragon above. The tree's picture is also taken
// apart: grown and placed alone, and drawn alone in bands on the cores, beside the floor: the same
// lines drawn by one Cairo image on one core with the same line drawing, as one picture was drawn
// before.
Design treeDesign() {
  Design tree;
  tree.element = {
      {50, 190, 250, 250}, {190, 310, 250, 150}, {190, 310, 250, 350}, {190, 370, 250, 250}};
  tree.contour = {{325, 465, 325, 35}};
  return tree;
}
Design designOf(const std::vector<VectorRec>& element, const std::vector<VectorRec>& contour) {
  Design design;
  design.element = element;
  design.contour = contour;
  return design;
}
const ViewAsk wholeAsk{static_cast<int>(viewWidth), static_cast<int>(viewHeight), {}, {}, true};
ViewAsk askOf(const ViewRect& r) {
  return {static_cast<int>(viewWidth),
          static_cast<int>(viewHeight),
          {r.left, r.top, r.right, r.bottom},
          {},
          false};
}

void viewPicture(benchmark::State& state, const Design& design, const ViewAsk& ask, double pixels) {
  const InProcessDrawing drawing;
  ViewPicture picture;
  for (auto _ : state) {
    picture = growViewPicture(design, ask, drawing, pixels);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
  state.counters["vectors"] = static_cast<double>(picture.vectors);
}
void BM_TreeViewCoarse(benchmark::State& state) { viewPicture(state, treeDesign(), wholeAsk, 4); }
void BM_TreeViewTwoPixels(benchmark::State& state) {
  viewPicture(state, treeDesign(), wholeAsk, 2);
}
void BM_TreeViewFull(benchmark::State& state) { viewPicture(state, treeDesign(), wholeAsk, 1); }
void BM_SnowflakeViewWhole(benchmark::State& state) {
  viewPicture(state, designOf(kochElement, triangle), askOf({0, 0, 640, 360}), 1);
}
void BM_SnowflakeViewThousandfold(benchmark::State& state) {
  viewPicture(state, designOf(kochElement, triangle), askOf(zoomed(1e3)), 1);
}
void BM_DragonViewWhole(benchmark::State& state) {
  viewPicture(state, designOf(dragonElement, dragonStart), askOf({0, 0, 640, 360}), 1);
}
BENCHMARK(BM_TreeViewCoarse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TreeViewTwoPixels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TreeViewFull)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SnowflakeViewWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SnowflakeViewThousandfold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DragonViewWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

const GrownView& grownTree() {
  static const GrownView grown = growView(treeDesign(), wholeAsk, 1);
  return grown;
}
FigureView treeOutput() {
  FigureView view = outputView(static_cast<int>(viewWidth), static_cast<int>(viewHeight));
  view.lineWidth = 1;
  return view;
}

void BM_TreeViewGrownAlone(benchmark::State& state) {
  GrownView grown;
  for (auto _ : state) {
    grown = growView(treeDesign(), wholeAsk, 1);
    benchmark::DoNotOptimize(grown.figure.lines.data());
  }
  state.counters["vectors"] = static_cast<double>(grown.figure.lines.size());
}
void BM_TreeViewDrawnInBands(benchmark::State& state) {
  const InProcessDrawing drawing;
  const FigureView view = treeOutput();
  for (auto _ : state) {
    std::vector<std::uint32_t> pixels = drawing.drawPixels(grownTree().figure, view);
    benchmark::DoNotOptimize(pixels.data());
  }
}
void BM_TreeViewDrawnFloor(benchmark::State& state) {
  const FigureView view = treeOutput();
  const LineLooks looks(onOwnPage({}, view.width, view.height), grownTree().figure.lines.size(), 0,
                        0, 0, view.lineWidth);
  std::vector<std::uint32_t> pixels;
  for (auto _ : state) {
    drawCairoImage(view.width, view.height, pixels, [&](cairo_t* context) {
      drawFigureLines(context, grownTree().figure, view, looks, LineStyle::quick);
    });
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_TreeViewGrownAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TreeViewDrawnInBands)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TreeViewDrawnFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fraktalas::bench
