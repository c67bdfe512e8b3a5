// The page's drawing: the page is built without Cairo and giflib (emscripten has neither), so
// every picture is an ExportError that names the formats it cannot draw, nothing is written, and
// the program goes on.
#pragma once

#include "files/figure_drawing.hpp"

namespace fraktalas {

class UnavailableDrawing final : public FigureDrawing {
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

// The one unavailable drawing, for a default.
const UnavailableDrawing& unavailableDrawing();

}  // namespace fraktalas
