// The page's writeCairoPicture and writeFigureGif, in place of the module that the program loads:
// the page is built without Cairo and giflib (emscripten has neither), so exporting a figure
// there fails with a clear error, nothing is written, and the program goes on.
#include "files/figure_cairo.hpp"
#include "files/figure_gif.hpp"

namespace fraktalas {

void writeCairoPicture(std::FILE*, ExportFormat, const ComputedFigure&, const FigureView&, ExportBackground) {
  throw ExportError("the page draws no SVG, PDF or PNG: export with the fraktalas program");
}

void writeFigureGif(std::FILE*, const ComputedFigure&, ExportBackground, int, std::uint32_t) {
  throw ExportError("the page draws no GIF: export with the fraktalas program");
}

}  // namespace fraktalas
