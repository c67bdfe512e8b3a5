/*
 * Passes every drawing call on to the object that the module makes. Each method goes through
 * loaded(), so whichever is called first loads the module, and the later ones share that one
 * object.
 */
#include "files/drawing_module/module_drawing.hpp"

#include "files/drawing_module/figure_drawing_module.hpp"

namespace fraktalas {

const FigureDrawing& ModuleDrawing::loaded() const {
  // Threads that draw at the same moment wait here until one has finished loading. If loading
  // throws, the flag stays unset and the next call tries again. The entry point's new object is
  // owned by loaded_ from here on.
  std::call_once(loading_, [this] { loaded_.reset(loadModuleEntry(figureDrawingModule)()); });
  return *loaded_;
}

// A failed load throws before anything is written to out.
void ModuleDrawing::drawPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                                const FigureView& view, const PictureSettings& settings) const {
  loaded().drawPicture(out, format, figure, view, settings);
}

void ModuleDrawing::drawAnimation(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                                  const PictureSettings& settings, int frames,
                                  std::uint32_t seed) const {
  loaded().drawAnimation(out, format, figure, settings, frames, seed);
}

void ModuleDrawing::drawGrowthAnimation(std::FILE* out, ExportFormat format,
                                        std::span<const GrowthStep> steps,
                                        const PictureSettings& settings) const {
  loaded().drawGrowthAnimation(out, format, steps, settings);
}

void ModuleDrawing::drawGrowthPicture(std::FILE* out, ExportFormat format,
                                      const GrowthLayout& layout,
                                      const PictureSettings& settings) const {
  loaded().drawGrowthPicture(out, format, layout, settings);
}

std::vector<std::uint32_t> ModuleDrawing::drawPixels(const ComputedFigure& figure,
                                                     const FigureView& view) const {
  return loaded().drawPixels(figure, view);
}

}  // namespace fraktalas
