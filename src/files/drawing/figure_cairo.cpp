/*
 * Chooses how one figure is drawn: as plotter output, as a Cairo page or image on a stream, or as
 * pixels in memory. The stream path settles the page size, builds the line looks and passes the
 * line drawing to writeCairoOutput as a callback. The pixel path uses quick lines and splits the
 * work into bands.
 */
#include "files/drawing/figure_cairo.hpp"

#include "files/drawing/banded_pixels.hpp"
#include "files/drawing/cairo_output.hpp"
#include "files/drawing/plotter_svg.hpp"
#include "files/export_palette.hpp"

namespace fraktalas {

void writeCairoPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                       const FigureView& view, const PictureSettings& given) {
  const PictureSettings settings = onOwnPage(given, view.width, view.height);
  if (settings.plotter) {
    // Plotter output leaves before any Cairo surface is made, so format has no effect on it.
    writePlotterSvg(out, figure, view, settings);
    return;
  }
  const ComputedFigure* const figures[] = {&figure};
  const LineLooks looks(settings, figure.lines.size(), 0, 0, taperLongest(settings, figures),
                        view.lineWidth);
  writeCairoOutput(out, format, settings, [&](cairo_t* context) {
    // On paper the margins stay clear of what lies beyond the frame.
    if (settings.page.left > 0 || settings.page.top > 0) {
      cairo_rectangle(context, 0, 0, view.width, view.height);
      cairo_clip(context);
    }
    drawFigureLines(context, figure, view, looks);
  });
}

std::vector<std::uint32_t> cairoPixels(const ComputedFigure& figure, const FigureView& view) {
  const PictureSettings settings = onOwnPage({}, view.width, view.height);
  const LineLooks looks(settings, figure.lines.size(), 0, 0, 0, view.lineWidth);
  // The cut depends on the number of lines and the height.
  const BandCut cut = bandCutFor(figure.lines.size(), view.height);
  return bandedPixels(figure, view, looks, LineStyle::quick, cut.bands, cut.threads);
}

}  // namespace fraktalas
