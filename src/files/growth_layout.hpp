// The growth side by side on one page or image: a grid of panels in the order of the passes, each
// the figure of one pass above its label "pass k · N vectors", with as many columns as make the
// figures largest. Only where things go; the drawing is the FigureDrawing's.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/figure_numbers.hpp"
#include "files/figure_view.hpp"

namespace fraktalas {

struct GrowthPanel {
  const ComputedFigure* figure = nullptr;  // the step's, which outlives the layout
  int pass = 0;                            // the step's
  double left = 0, top = 0;                // the panel's corner on the output
  double width = 0, height = 0;            // the panel, its label included
  FigureView view;                         // the figure in the panel's top part, from its corner
  std::string label;                       // UTF-8
  double labelX = 0, labelY = 0;           // the middle of the label's baseline, on the output
};

struct GrowthLayout {
  int width = 0, height = 0;  // the output's
  double labelSize = 0;       // the labels' font size, in output units
  std::vector<GrowthPanel> panels;
};

// "pass 3 · 48 vectors".
std::string growthLabel(const GrowthStep& step);

// fit: every panel shows the box of all the steps' figures, so that they share one scale.
GrowthLayout growthLayout(std::span<const GrowthStep> steps, int width, int height, bool fit);

}  // namespace fraktalas
