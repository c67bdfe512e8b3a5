#include "files/drawing/in_process_drawing.hpp"

#include "files/drawing/figure_cairo.hpp"
#include "files/drawing/figure_gif.hpp"

namespace fraktalas {

void InProcessDrawing::drawPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                                   const FigureView& view, ExportBackground background) const {
  writeCairoPicture(out, format, figure, view, background);
}

// GIF is the one animated format.
void InProcessDrawing::drawAnimation(std::FILE* out, ExportFormat, const ComputedFigure& figure,
                                     ExportBackground background, int frames, std::uint32_t seed) const {
  writeFigureGif(out, figure, background, frames, seed);
}

}  // namespace fraktalas
