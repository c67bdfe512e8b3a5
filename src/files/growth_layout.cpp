/*
 * Divides the output into equal cells, one for each step, row by row from the top left. The label
 * size is settled first, from the output's size, because the strip it takes from each cell bears
 * on which column count gives the largest figures. One view is then worked out and shared by all
 * the panels.
 */
#include "files/growth_layout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/screen.hpp"

namespace fraktalas {

namespace {

constexpr double labelPoints = 9;  // at the scale of the 640x480 frame on the whole output
constexpr double labelBand = 1.8;  // the label's strip under the figure, in font sizes
constexpr double labelBaseline = 1.25;

// The columns that give each panel's frame the largest scale.
int bestColumns(int count, int width, int height, double band) {
  // Four panels on 1280x960 have a band of 32.4: one column gives a scale of 0.43, two give 0.93,
  // three 0.67 and four 0.5, so two win. On a tie the fewer columns stay.
  int best = 1;
  double bestScale = -1;
  for (int columns = 1; columns <= count; ++columns) {
    const int rows = (count + columns - 1) / columns;
    const double scale = std::min(double(width) / columns / Screen::width,
                                  (double(height) / rows - band) / Screen::height);
    if (scale > bestScale) {
      bestScale = scale;
      best = columns;
    }
  }
  return best;
}

}  // namespace

std::string growthLabel(const GrowthStep& step) {
  const std::size_t vectors = step.figure.lines.size();
  return "pass " + std::to_string(step.pass) + " \u00b7 " + std::to_string(vectors) +
         (vectors == 1 ? " vector" : " vectors");
}

GrowthLayout growthLayout(std::span<const GrowthStep> steps, int width, int height, bool fit) {
  GrowthLayout layout{width, height, 0, {}};
  // No steps would make zero rows below, and the cell height is divided by the rows.
  if (steps.empty()) return layout;
  layout.labelSize =
      labelPoints * std::min(double(width) / Screen::width, double(height) / Screen::height);
  const double band = layout.labelSize * labelBand;
  const int count = static_cast<int>(steps.size());
  const int columns = bestColumns(count, width, height, band);
  const int rows = (count + columns - 1) / columns;
  const double cellWidth = double(width) / columns, cellHeight = double(height) / rows;
  // Cut down to whole units, and kept at 1 or more where the label's strip takes the whole cell.
  const int viewWidth = std::max(1, static_cast<int>(cellWidth));
  const int viewHeight = std::max(1, static_cast<int>(cellHeight - band));

  std::vector<const ComputedFigure*> figures;
  for (const GrowthStep& step : steps) figures.push_back(&step.figure);
  const FigureView view =
      fit ? fittedView(figures, viewWidth, viewHeight) : frameView(viewWidth, viewHeight);
  for (int i = 0; i < count; ++i) {
    GrowthPanel panel{figures[static_cast<std::size_t>(i)],
                      steps[static_cast<std::size_t>(i)].pass,
                      (i % columns) * cellWidth,
                      (i / columns) * cellHeight,
                      cellWidth,
                      cellHeight,
                      view,
                      growthLabel(steps[static_cast<std::size_t>(i)]),
                      0,
                      0};
    panel.labelX = panel.left + cellWidth / 2;
    // Measured from the view's whole height, so the label follows the figure and not the cell's
    // bottom edge.
    panel.labelY = panel.top + viewHeight + layout.labelSize * labelBaseline;
    layout.panels.push_back(std::move(panel));
  }
  return layout;
}

}  // namespace fraktalas
