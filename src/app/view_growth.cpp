#include "app/view_growth.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/deep_figure.hpp"
#include "engine/figure_numbers.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

namespace {

// The box of the figure that "Vykdyk" grows, with a margin of a twentieth of its larger side,
// widened to the panel's aspect; the 640x480 picture for a figure without a box.
ViewArea wholeFigure(const Design& design, int width, int height) {
  const std::optional<FigureBox> box =
      figureNumbers(design.element, design.contour, design.iterationCount).box;
  double left = 0, top = 0, w = Screen::width, h = Screen::height;
  if (box && std::isfinite(box->right - box->left) && std::isfinite(box->bottom - box->top)) {
    const double margin = std::max({box->right - box->left, box->bottom - box->top, 1.0}) / 20;
    left = box->left - margin;
    top = box->top - margin;
    w = box->right - box->left + 2 * margin;
    h = box->bottom - box->top + 2 * margin;
  }
  const double unit = std::max(w / width, h / height);
  const double cx = left + w / 2, cy = top + h / 2;
  return {cx - unit * width / 2, cy - unit * height / 2, cx + unit * width / 2,
          cy + unit * height / 2};
}

}  // namespace

namespace {

// The colour of a pass: the fifteen colours of the palette but black, one after another.
int passColour(int pass) { return 1 + pass % 15; }
constexpr int overlayColour = 8;  // dark grey

struct Placed {
  ViewRect rect;
  double scale = 1;
};

// The lines in the panel's pixels, in colour when given, otherwise in their own.
void place(ComputedFigure& figure, const DeepFigure& grown, const Placed& at, bool byPass,
           std::optional<int> colour = std::nullopt) {
  const auto x = [&](double v) { return static_cast<float>((v - at.rect.left) * at.scale); };
  const auto y = [&](double v) { return static_cast<float>((v - at.rect.top) * at.scale); };
  for (const DeepLine& l : grown.lines)
    figure.lines.push_back({{x(l.x1), x(l.x2), y(l.y1), y(l.y2)},
                            colour   ? *colour
                            : byPass ? passColour(l.pass)
                                     : l.colour});
}

}  // namespace

ViewPicture growViewPicture(const Design& design, ViewAsk ask, const FigureDrawing& drawing,
                            double pixels, const std::atomic<bool>* stop) {
  if (ask.fitted) ask.area = wholeFigure(design, ask.width, ask.height);
  const ViewArea& a = ask.area;
  const ViewRect rect{a.left, a.top, a.right, a.bottom};
  const Placed at{rect, std::min(ask.width / rect.width(), ask.height / rect.height())};
  const std::vector<DeepElementVector> element = deepElement(design.element, design.kinds);
  DeepLimits limits{pixels / at.scale, ask.passes, DeepLimits{}.budget, stop};
  const DeepFigure grown = growDeepFigure(element, design.contour, rect, limits);
  ComputedFigure figure;
  if (ask.overlay && grown.deepestPass > 0) {
    limits.passes = grown.deepestPass - 1;
    place(figure, growDeepFigure(element, design.contour, rect, limits), at, false, overlayColour);
  }
  place(figure, grown, at, ask.byPass);
  FigureView view = frameView(ask.width, ask.height);
  view.scale = 1;
  view.left = view.top = 0;
  view.lineWidth = 1;
  ViewPicture picture{ask,
                      drawing.drawPixels(figure, view),
                      grown.deepestPass,
                      static_cast<std::int64_t>(grown.lines.size()),
                      !grown.budgetReached,
                      ""};
  if (grown.unbounded) {
    picture.note = "the copies do not shrink: grown to the budget";
  } else if (grown.budgetReached) {
    picture.note = "grown to the budget of vectors";
  }
  return picture;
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
