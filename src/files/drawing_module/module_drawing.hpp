// The program's drawing: the module fraktalas-export.so, loaded the first time a picture is drawn,
// draws every picture. Throws std::runtime_error, naming the places looked in, when the module
// cannot be loaded.
#pragma once

#include <memory>
#include <mutex>

#include "files/figure_drawing.hpp"

namespace fraktalas {

class ModuleDrawing final : public FigureDrawing {
 public:
  void drawPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                   const FigureView& view, const PictureSettings& settings) const override;
  void drawAnimation(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                     const PictureSettings& settings, int frames,
                     std::uint32_t seed) const override;
  void drawGrowthAnimation(std::FILE* out, ExportFormat format, std::span<const GrowthStep> steps,
                           const PictureSettings& settings) const override;
  void drawGrowthPicture(std::FILE* out, ExportFormat format, const GrowthLayout& layout,
                         const PictureSettings& settings) const override;
  std::vector<std::uint32_t> drawPixels(const ComputedFigure& figure,
                                        const FigureView& view) const override;

 private:
  const FigureDrawing& loaded() const;

  // Loaded once, on whichever thread draws first (Ctrl+E draws on a worker).
  mutable std::once_flag loading_;
  mutable std::unique_ptr<FigureDrawing> loaded_;  // made by the module; the module stays loaded
};

}  // namespace fraktalas
