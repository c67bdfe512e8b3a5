#include "files/drawing/in_process_drawing.hpp"

#include "files/drawing/figure_cairo.hpp"
#include "files/drawing/figure_gif.hpp"
#include "files/drawing/growth_cairo.hpp"
#include "files/drawing/growth_gif.hpp"

namespace fraktalas {

void InProcessDrawing::drawPicture(std::FILE* out, ExportFormat format,
                                   const ComputedFigure& figure, const FigureView& view,
                                   ExportBackground background) const {
  writeCairoPicture(out, format, figure, view, background);
}

// GIF is the one animated format.
void InProcessDrawing::drawAnimation(std::FILE* out, ExportFormat, const ComputedFigure& figure,
                                     ExportBackground background, int frames,
                                     std::uint32_t seed) const {
  writeFigureGif(out, figure, background, frames, seed);
}

void InProcessDrawing::drawGrowthAnimation(std::FILE* out, ExportFormat,
                                           std::span<const GrowthStep> steps,
                                           ExportBackground background) const {
  writeGrowthGif(out, steps, background);
}

void InProcessDrawing::drawGrowthPicture(std::FILE* out, ExportFormat format,
                                         const GrowthLayout& layout,
                                         ExportBackground background) const {
  writeGrowthPicture(out, format, layout, background);
}

std::vector<std::uint32_t> InProcessDrawing::drawPixels(const ComputedFigure& figure,
                                                        const FigureView& view) const {
  return cairoPixels(figure, view);
}

}  // namespace fraktalas
