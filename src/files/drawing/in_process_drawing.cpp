/*
 * Hands each kind of drawing to the free function that makes it: still pictures and raw pixels to
 * Cairo, both animations to giflib. The class adds no fields, so one call leaves nothing in it for
 * the next, and what the writers throw passes straight to the caller.
 */
#include "files/drawing/in_process_drawing.hpp"

#include "files/drawing/figure_cairo.hpp"
#include "files/drawing/figure_gif.hpp"
#include "files/drawing/growth_cairo.hpp"
#include "files/drawing/growth_gif.hpp"

namespace fraktalas {

void InProcessDrawing::drawPicture(std::FILE* out, ExportFormat format,
                                   const ComputedFigure& figure, const FigureView& view,
                                   const PictureSettings& settings) const {
  writeCairoPicture(out, format, figure, view, settings);
}

// GIF is the one animated format.
void InProcessDrawing::drawAnimation(std::FILE* out, ExportFormat, const ComputedFigure& figure,
                                     const PictureSettings& settings, int frames,
                                     std::uint32_t seed) const {
  writeFigureGif(out, figure, settings, frames, seed);
}

// There is no frame count here as in drawAnimation: the steps themselves are the frames.
void InProcessDrawing::drawGrowthAnimation(std::FILE* out, ExportFormat,
                                           std::span<const GrowthStep> steps,
                                           const PictureSettings& settings) const {
  writeGrowthGif(out, steps, settings);
}

// The layout brings the page size too: writeGrowthPicture puts its width and height into the
// settings it draws with.
void InProcessDrawing::drawGrowthPicture(std::FILE* out, ExportFormat format,
                                         const GrowthLayout& layout,
                                         const PictureSettings& settings) const {
  writeGrowthPicture(out, format, layout, settings);
}

std::vector<std::uint32_t> InProcessDrawing::drawPixels(const ComputedFigure& figure,
                                                        const FigureView& view) const {
  return cairoPixels(figure, view);
}

}  // namespace fraktalas
