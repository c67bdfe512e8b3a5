/*
 * Turns the figure into strokes for a plotter: its lines are placed on the page, joined into
 * polylines and put in drawing order, all before the Cairo output starts.
 */
#include "files/drawing/plotter_svg.hpp"

#include <vector>

#include "files/drawing/cairo_output.hpp"
#include "files/drawing/plotter_paths.hpp"

namespace fraktalas {

void writePlotterSvg(std::FILE* out, const ComputedFigure& figure, const FigureView& view,
                     const PictureSettings& settings) {
  std::vector<OutputSegment> segments;
  segments.reserve(figure.lines.size());
  // A line that the view gives no segment for is left out.
  for (const FigureLine& line : figure.lines)
    if (const auto segment = view.place(line.vector)) segments.push_back(*segment);
  // The tolerance is in screen pixels, the segments in page units: at a scale of 0.32, 1/64
  // becomes 0.005.
  const std::vector<Polyline> polylines =
      plotOrder(joinedPolylines(segments, plotterTolerance * view.scale));
  writeCairoOutput(out, ExportFormat::svg, settings, [&](cairo_t* context) {
    setColour(context, settings.ink.value_or(Rgb8{}));
    cairo_set_line_width(context, settings.lineWidth.value_or(view.lineWidth));
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const Polyline& polyline : polylines) {
      cairo_move_to(context, polyline.front().x, polyline.front().y);
      for (std::size_t i = 1; i < polyline.size(); ++i)
        cairo_line_to(context, polyline[i].x, polyline[i].y);
      // Stroking empties Cairo's current path, which keeps each polyline a path of its own.
      cairo_stroke(context);
    }
  });
}

}  // namespace fraktalas
