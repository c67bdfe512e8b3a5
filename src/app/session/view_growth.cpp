#include "app/session/view_growth.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>

#include "engine/deep_figure.hpp"
#include "files/export_palette.hpp"
#include "files/figure_view.hpp"
#include "files/picture_settings.hpp"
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

// The lines for a back end that draws them, clipped and coloured as the drawing of pixels
// would: the figure's colours of an export on black.
void handLines(ViewPicture& picture, const ComputedFigure& figure, const FigureView& view,
               std::size_t overlayLines) {
  PictureSettings settings;
  settings.page = {double(view.width), double(view.height), 0, 0};
  const LineLooks looks(settings, figure.lines.size(), 0, 0, 0, view.lineWidth);
  picture.lines.reserve(figure.lines.size() * 4);
  picture.lineColours.reserve(figure.lines.size());
  for (std::size_t i = 0; i < figure.lines.size(); ++i) {
    const auto segment = view.place(figure.lines[i].vector);
    if (!segment) continue;
    picture.lines.insert(picture.lines.end(), {float(segment->x1), float(segment->y1),
                                               float(segment->x2), float(segment->y2)});
    const Rgb8 c = looks.of(i, figure.lines[i]).colour;
    picture.lineColours.push_back(std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 |
                                  c.blue);
    if (i < overlayLines) ++picture.overlayLines;
  }
}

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
  GrownView view;
  view.ask = ask;
  view.deepestPass = grown.deepestPass;
  view.vectors = static_cast<std::int64_t>(grown.lines.size());
  view.complete = !grown.budgetReached;
  view.coarse = pixels > 1;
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
  view.overlayLines = figure.lines.size();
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
  ViewPicture picture;
  picture.ask = grown.ask;
  if (grown.ask.lines) {
    handLines(picture, grown.figure, view, grown.overlayLines);
  } else {
    picture.pixels = drawing.drawPixels(grown.figure, view);
  }
  picture.deepestPass = grown.deepestPass;
  picture.vectors = grown.vectors;
  picture.complete = grown.complete;
  picture.note = std::move(grown.note);
  picture.coarse = grown.coarse;
  return picture;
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
void ViewGrowth::showFinished(ViewPanel& panel, bool wait) {
  try {
    const std::optional<std::optional<ViewPicture>> done =
        wait ? job_.waitAndTake() : job_.takeIfDone();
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
  job_.start([this, ask = wanted_->first, design = wanted_->second, stop = stop_, pixels,
              program = std::this_thread::get_id()]() -> std::optional<ViewPicture> {
    // The growth and its helpers fill the cores only with time the program's loops leave; a
    // growth done at once on the program's thread (no thread to be had) leaves its priority be.
    if (std::this_thread::get_id() != program) yieldToProgram();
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

void ViewGrowth::finish(ViewPanel& panel, const Design& design) {
  update(panel, design);
  while (job_.busy() || (stage_ != Stage::done && panel.isOpen() && panel.ask())) {
    showFinished(panel, true);
    update(panel, design);
  }
}

}  // namespace fraktalas
