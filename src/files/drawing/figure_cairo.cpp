#include "files/drawing/figure_cairo.hpp"

#include "files/drawing/cairo_output.hpp"

namespace fraktalas {

void writeCairoPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                       const FigureView& view, ExportBackground background) {
  writeCairoOutput(out, format, view.width, view.height, background,
                   [&](cairo_t* context) { drawFigureLines(context, figure, view); });
}

std::vector<std::uint32_t> cairoPixels(const ComputedFigure& figure, const FigureView& view) {
  std::vector<std::uint32_t> pixels;
  drawCairoImage(view.width, view.height, pixels, [&](cairo_t* context) {
    drawFigureLines(context, figure, view, LineStyle::quick);
  });
  return pixels;
}

}  // namespace fraktalas
