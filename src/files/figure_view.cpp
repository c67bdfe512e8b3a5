/*
 * Maps screen coordinates to an output's and clips segments to it. viewOf works out scale and
 * offset for a screen rectangle; frameView gives it the whole screen, fittedView the padded box of
 * the finite points. FigureView::place then uses that mapping for each vector, while
 * placedInOutput converts a deep figure's lines beforehand, to go with outputView's scale of one.
 */
#include "files/figure_view.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/parallel_parts.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

namespace {

// The screen rectangle from (left, top), w x h screen pixels, centred in the output.
FigureView viewOf(double left, double top, double w, double h, int width, int height) {
  FigureView view;
  view.width = width;
  view.height = height;
  // The smaller ratio fits both sides, and the spare room is split evenly. The 640x480 screen in a
  // 1000x480 output gets scale 1 and left -180, so that screen x 0 lands at 180.
  view.scale = std::min(width / w, height / h);
  view.left = left - (width / view.scale - w) / 2;
  view.top = top - (height / view.scale - h) / 2;
  // Measured against the whole screen, not w and h, so that fitting a small figure does not
  // thicken its lines.
  view.lineWidth = std::min(width / double(Screen::width), height / double(Screen::height));
  return view;
}

// Liang-Barsky: narrows [t0, t1] to where p t <= q.
bool narrow(double p, double q, double& t0, double& t1) {
  // With p zero the segment runs parallel to the edge and is wholly in or out by q. A negative p
  // means that it enters across this edge, which raises t0; a positive one that it leaves, which
  // lowers t1.
  if (p == 0) return q >= 0;
  const double t = q / p;
  if (p < 0) {
    if (t > t1) return false;
    t0 = std::max(t0, t);
  } else {
    if (t < t0) return false;
    t1 = std::min(t1, t);
  }
  return true;
}

}  // namespace

std::optional<OutputSegment> FigureView::place(const VectorRec& v) const {
  // This has to come first: comparisons with NaN are false, so narrow would let such a segment
  // through.
  if (!std::isfinite(v.x1) || !std::isfinite(v.y1) || !std::isfinite(v.x2) || !std::isfinite(v.y2))
    return {};
  const double x1 = outputX(v.x1), y1 = outputY(v.y1), x2 = outputX(v.x2), y2 = outputY(v.y2);
  const double dx = x2 - x1, dy = y2 - y1, pad = lineWidth * 2;
  // Most segments lie within the padded output, where the clipping would leave them whole.
  if (std::min(x1, x2) >= -pad && std::max(x1, x2) <= width + pad && std::min(y1, y2) >= -pad &&
      std::max(y1, y2) <= height + pad)
    return OutputSegment{x1, y1, x2, y2};
  // For example, with width 640 and pad 2, a level segment inside the height from x -102 to 98
  // gets t0 = 100 / 200 = 0.5 and starts at -2; its other end stays 98.
  double t0 = 0, t1 = 1;
  if (!narrow(-dx, x1 + pad, t0, t1) || !narrow(dx, width + pad - x1, t0, t1) ||
      !narrow(-dy, y1 + pad, t0, t1) || !narrow(dy, height + pad - y1, t0, t1))
    return {};
  // Unclipped ends keep their coordinates exactly.
  return OutputSegment{t0 > 0 ? x1 + t0 * dx : x1, t0 > 0 ? y1 + t0 * dy : y1,
                       t1 < 1 ? x1 + t1 * dx : x2, t1 < 1 ? y1 + t1 * dy : y2};
}

FigureView frameView(int width, int height) {
  return viewOf(0, 0, Screen::width, Screen::height, width, height);
}

FigureView outputView(int width, int height) {
  FigureView view = frameView(width, height);
  view.scale = 1;
  view.left = view.top = 0;
  return view;
}

ComputedFigure placedInOutput(const DeepFigure& grown, const ViewRect& view, double scale,
                              double left, double top) {
  // The offset is taken off and scaled in double, and only the result is rounded to float, so that
  // close points of a tiny rectangle stay apart.
  const auto x = [&](double v) { return static_cast<float>((v - view.left) * scale + left); };
  const auto y = [&](double v) { return static_cast<float>((v - view.top) * scale + top); };
  ComputedFigure figure;
  const std::size_t count = grown.lines.size();
  figure.lines.resize(count);
  // A view's million vectors are placed in parts side by side.
  const int parts = std::clamp(static_cast<int>(count / 65536), 1, usableCores());
  inParallel(parts, [&](int part) {
    const auto p = static_cast<std::size_t>(part), n = static_cast<std::size_t>(parts);
    // Each part ends where the next begins: 200000 lines in 3 parts split at 66666 and 133333. No
    // element is written twice, so the parts need no lock.
    for (std::size_t i = count * p / n; i < count * (p + 1) / n; ++i) {
      const DeepLine& l = grown.lines[i];
      // The record's fields are filled as x1, x2, y1, y2, both x before both y.
      figure.lines[i] = {{x(l.x1), x(l.x2), y(l.y1), y(l.y2)}, l.colour};
    }
  });
  return figure;
}

FigureView fittedView(const ComputedFigure& figure, int width, int height) {
  const ComputedFigure* const one[] = {&figure};
  return fittedView(one, width, height);
}

FigureView fittedView(std::span<const ComputedFigure* const> figures, int width, int height) {
  // The box starts inside out, so the first finite point sets all four sides, and minX stays above
  // maxX only if there was none.
  double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
  const auto take = [&](float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    minX = std::min<double>(minX, x);
    maxX = std::max<double>(maxX, x);
    minY = std::min<double>(minY, y);
    maxY = std::max<double>(maxY, y);
  };
  for (const ComputedFigure* figure : figures)
    for (const FigureLine& line : figure->lines) {
      take(line.vector.x1, line.vector.y1);
      take(line.vector.x2, line.vector.y2);
    }
  if (minX > maxX) return frameView(width, height);
  // A 200x100 box gets a margin of 10 and becomes 220x120. The minimum of 2 gives even a single
  // point a 4x4 box, so viewOf never divides by zero here.
  const double margin = std::max(std::max(maxX - minX, maxY - minY) / 20, 2.0);
  FigureView view = viewOf(minX - margin, minY - margin, maxX - minX + 2 * margin,
                           maxY - minY + 2 * margin, width, height);
  view.lineWidth = frameView(width, height).lineWidth;
  return view;
}

}  // namespace fraktalas
