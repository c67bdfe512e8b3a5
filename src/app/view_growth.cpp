#include "app/view_growth.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/deep_figure.hpp"
#include "files/figure_view.hpp"
#include "platform/parallel_parts.hpp"

namespace fraktalas {

namespace {

// The box of the figure that "Vykdyk" grows with a margin, widened to the panel's aspect
// (fittedView); the 640x480 picture for a figure without a box.
ViewArea wholeFigure(const Design& design, int width, int height) {
  const FigureView fitted =
      fittedView(computeFigure(design.element, design.contour, design.iterationCount, design.kinds),
                 width, height);
  return {fitted.left, fitted.top, fitted.left + width / fitted.scale,
          fitted.top + height / fitted.scale};
}

// The colour of a pass: the fifteen colours of the palette but black, one after another.
int passColour(int pass) { return 1 + pass % 15; }
constexpr int overlayColour = 8;  // dark grey

}  // namespace

GrownView growView(const Design& design, ViewAsk ask, double pixels,
                   const std::atomic<bool>* stop) {
  if (ask.fitted) ask.area = wholeFigure(design, ask.width, ask.height);
  const ViewArea& a = ask.area;
  const ViewRect rect{a.left, a.top, a.right, a.bottom};
  const double scale = std::min(ask.width / rect.width(), ask.height / rect.height());
  const std::vector<DeepElementVector> element = deepElement(design.element, design.kinds);
  DeepLimits limits{pixels / scale, ask.passes, DeepLimits{}.budget, stop};
  const DeepFigure grown = growDeepFigure(element, design.contour, rect, limits);
  GrownView view{ask,
                 {},
                 grown.deepestPass,
                 static_cast<std::int64_t>(grown.lines.size()),
                 !grown.budgetReached,
                 ""};
  ComputedFigure& figure = view.figure;
  if (ask.overlay && grown.deepestPass > 0) {
    limits.passes = grown.deepestPass - 1;
    figure = placedInOutput(growDeepFigure(element, design.contour, rect, limits), rect, scale);
    for (FigureLine& line : figure.lines) line.colour = overlayColour;
  }
  ComputedFigure placed = placedInOutput(grown, rect, scale);
  if (ask.byPass)
    for (std::size_t i = 0; i < placed.lines.size(); ++i)
      placed.lines[i].colour = passColour(grown.lines[i].pass);
  if (figure.lines.empty()) {
    figure = std::move(placed);
  } else {
    figure.lines.insert(figure.lines.end(), placed.lines.begin(), placed.lines.end());
  }
  if (grown.unbounded) {
    view.note = "the copies do not shrink: grown to the budget";
  } else if (grown.budgetReached) {
    view.note = "grown to the budget of vectors";
  }
  return view;
}

ViewPicture drawnView(GrownView grown, const FigureDrawing& drawing) {
  FigureView view = outputView(grown.ask.width, grown.ask.height);
  view.lineWidth = 1;
  return {grown.ask,         drawing.drawPixels(grown.figure, view),
          grown.deepestPass, grown.vectors,
          grown.complete,    std::move(grown.note)};
}

ViewPicture growViewPicture(const Design& design, ViewAsk ask, const FigureDrawing& drawing,
                            double pixels, const std::atomic<bool>* stop) {
  return drawnView(growView(design, ask, pixels, stop), drawing);
}

namespace {

// Vectors of this many pixels first: a picture of the figure a few passes short, soon there.
constexpr double coarsePixels = 4;

}  // namespace

ViewGrowth::~ViewGrowth() {
  if (stop_) stop_->store(true);
}

// A growth that failed (the drawing could not be loaded, say) shows its reason in the panel; one
// that was stopped shows nothing.
void ViewGrowth::showFinished(ViewPanel& panel) {
  try {
    const std::optional<std::optional<ViewPicture>> done = job_.takeIfDone();
    if (done && *done) panel.show(std::move(**done));
  } catch (const std::exception& error) {
    ViewPicture failed;
    failed.ask = wanted_ ? wanted_->first : ViewAsk{};
    failed.note = error.what();
    panel.show(std::move(failed));
    stage_ = Stage::done;
  }
}

void ViewGrowth::start(double pixels) {
  stop_ = std::make_shared<std::atomic<bool>>(false);
  job_.start([this, ask = wanted_->first, design = wanted_->second, stop = stop_,
              pixels]() -> std::optional<ViewPicture> {
    // The growth and its helpers fill the cores only with time the program's loops leave.
    if (ownThread_) yieldToProgram();
    try {
      return growViewPicture(design, ask, drawing_, pixels, stop.get());
    } catch (const DeepGrowthStopped&) {
      return std::nullopt;
    }
  });
}

void ViewGrowth::update(ViewPanel& panel, const Design& design) {
  showFinished(panel);
  const std::optional<ViewAsk> ask = panel.isOpen() ? panel.ask() : std::nullopt;
  const bool same = ask && wanted_ && wanted_->first == *ask && wanted_->second == design;
  if (job_.busy()) {
    if (!same) stop_->store(true);
    return;
  }
  if (!ask) return;
  if (!same) {
    wanted_.emplace(*ask, design);
    stage_ = Stage::coarse;
  }
  if (stage_ == Stage::done) return;
  const bool coarse = stage_ == Stage::coarse;
  stage_ = coarse ? Stage::fine : Stage::done;
  start(coarse ? coarsePixels : 1);
  showFinished(panel);
}

}  // namespace fraktalas
