// The figure grown for a view at 1920x1080 pixels: the snowflake's whole picture and views a
// thousand and a million times deeper into a corner of its curve (each growth as a zoom step
// asks for it), and the Heighway dragon's whole picture, which fills its area with vectors of a
// pixel; and the view panel's picture of the tree, grown and drawn. The view's regrowth after a
// zoom step aims at 100 ms; the counters say how many vectors the view holds and how deep it went.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/session/view_growth.hpp"
#include "engine/deep_figure.hpp"
#include "files/drawing/in_process_drawing.hpp"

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

// The view panel's picture of the tree, grown and drawn with Cairo: first with vectors of four
// pixels, as the panel shows it first, then of one.
void viewPicture(benchmark::State& state, double pixels) {
  Design tree;
  tree.element = {
      {50, 190, 250, 250}, {190, 310, 250, 150}, {190, 310, 250, 350}, {190, 370, 250, 250}};
  tree.contour = {{325, 465, 325, 35}};
  const InProcessDrawing drawing;
  const ViewAsk ask{static_cast<int>(viewWidth), static_cast<int>(viewHeight), {}, {}, true};
  ViewPicture picture;
  for (auto _ : state) {
    picture = growViewPicture(tree, ask, drawing, pixels);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
  state.counters["vectors"] = static_cast<double>(picture.vectors);
}
void BM_TreeViewCoarse(benchmark::State& state) { viewPicture(state, 4); }
void BM_TreeViewFull(benchmark::State& state) { viewPicture(state, 1); }
BENCHMARK(BM_TreeViewCoarse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TreeViewFull)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fraktalas::bench
