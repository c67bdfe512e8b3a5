// The program's own writeCairoPicture and writeFigureGif: they load fraktalas-export.so the first
// time a picture is drawn and hand the drawing to it.
#include <cstdint>
#include <cstdio>

#include "files/figure_drawing_module.hpp"
#include "platform/module_loader.hpp"

namespace fraktalas {

namespace {

const FigureDrawing& drawing() {
  static const FigureDrawing* const loaded =
      reinterpret_cast<FigureDrawingEntry*>(loadModuleEntry(figureDrawingModuleFile, figureDrawingEntry))();
  return *loaded;
}

}  // namespace

void writeCairoPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure, const FigureView& view,
                       ExportBackground background) {
  drawing().cairoPicture(out, format, figure, view, background);
}

void writeFigureGif(std::FILE* out, const ComputedFigure& figure, ExportBackground background, int frames,
                    std::uint32_t seed) {
  drawing().gif(out, figure, background, frames, seed);
}

}  // namespace fraktalas
