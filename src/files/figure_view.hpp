// Where the figure lands in a picture: screen coordinates scaled and shifted onto the output,
// the whole 640x480 frame or, fitted, the figure's bounding box with a margin. Segments are
// clipped to the output before they are drawn, so that no coordinate that a drawing library
// cannot hold (huge, infinite, NaN) reaches it.
#pragma once

#include <optional>
#include <span>

#include "engine/deep_figure.hpp"
#include "engine/engine.hpp"

namespace fraktalas {

struct OutputSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct FigureView {
  int width = 0, height = 0;  // the output's size
  double scale = 1;           // output units per screen pixel
  double left = 0, top = 0;   // the screen point at the output's top-left corner
  double lineWidth = 1;       // one screen pixel of the whole frame, in output units

  double outputX(double x) const { return (x - left) * scale; }
  double outputY(double y) const { return (y - top) * scale; }
  // The part of the vector within a line width of the output, in output units; nothing when
  // no part is, or when a coordinate is not finite.
  std::optional<OutputSegment> place(const VectorRec& v) const;
};

// The 640x480 frame in the middle of the output, as large as fits.
FigureView frameView(int width, int height);
// For a figure already in the output's units (a view's): a scale of one from the output's corner,
// the lines as wide as the frame's.
FigureView outputView(int width, int height);
// A deep figure's lines in the output's units: the rectangle view scaled by scale, its corner at
// (left, top) of the output, each line in its own colour.
ComputedFigure placedInOutput(const DeepFigure& grown, const ViewRect& view, double scale,
                              double left = 0, double top = 0);
// The figure's bounding box with a margin of a twentieth of its larger side (at least two screen
// pixels), grown to the output's aspect, as large as fits; the whole frame for a figure without
// finite points. The line width stays that of the whole frame.
FigureView fittedView(const ComputedFigure& figure, int width, int height);
// The same over the box of all the figures.
FigureView fittedView(std::span<const ComputedFigure* const> figures, int width, int height);

}  // namespace fraktalas
