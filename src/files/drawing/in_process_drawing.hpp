// The drawing done in this process with Cairo and giflib: what tests and benchmarks use, and what
// the module fraktalas-export.so makes for the program.
#pragma once

#include "files/figure_drawing.hpp"

namespace fraktalas {

class InProcessDrawing final : public FigureDrawing {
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
};

}  // namespace fraktalas
