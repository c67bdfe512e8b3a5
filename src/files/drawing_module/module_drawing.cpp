#include "files/drawing_module/module_drawing.hpp"

#include "files/drawing_module/figure_drawing_module.hpp"

namespace fraktalas {

const FigureDrawing& ModuleDrawing::loaded() const {
  std::call_once(loading_, [this] { loaded_.reset(loadModuleEntry(figureDrawingModule)()); });
  return *loaded_;
}

void ModuleDrawing::drawPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                                const FigureView& view, ExportBackground background) const {
  loaded().drawPicture(out, format, figure, view, background);
}

void ModuleDrawing::drawAnimation(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                                  ExportBackground background, int frames,
                                  std::uint32_t seed) const {
  loaded().drawAnimation(out, format, figure, background, frames, seed);
}

void ModuleDrawing::drawGrowthAnimation(std::FILE* out, ExportFormat format,
                                        std::span<const GrowthStep> steps,
                                        ExportBackground background) const {
  loaded().drawGrowthAnimation(out, format, steps, background);
}

void ModuleDrawing::drawGrowthPicture(std::FILE* out, ExportFormat format,
                                      const GrowthLayout& layout,
                                      ExportBackground background) const {
  loaded().drawGrowthPicture(out, format, layout, background);
}

std::vector<std::uint32_t> ModuleDrawing::drawPixels(const ComputedFigure& figure,
                                                     const FigureView& view) const {
  return loaded().drawPixels(figure, view);
}

}  // namespace fraktalas
