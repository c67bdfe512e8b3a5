// Who draws the exported pictures. The drawing needs Cairo and giflib (files/drawing/), which the
// program's library leaves out: the program loads them as the module fraktalas-export.so the first
// time it exports (ModuleDrawing, files/drawing_module/), tests and benchmarks draw in process
// (InProcessDrawing, files/drawing/), and the page, built without them, cannot draw
// (UnavailableDrawing, files/unavailable_drawing.hpp). exportFigure is handed the one to use.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "engine/engine.hpp"
#include "engine/figure_numbers.hpp"
#include "files/figure_export.hpp"
#include "files/figure_view.hpp"
#include "files/growth_layout.hpp"

namespace fraktalas {

class FigureDrawing {
 public:
  virtual ~FigureDrawing() = default;

  // A picture of the figure on the settings' page (the view's size where they give none): SVG, PDF
  // or PNG. Every vector is drawn in slot order with round ends and joins, in the settings' palette
  // and line width; for a plotter as one-colour polylines. Throws StreamWriteError
  // (platform/file_writer.hpp) with the reason when the stream takes no more, std::runtime_error
  // when the drawing fails otherwise; the same for drawAnimation.
  virtual void drawPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                           const FigureView& view, const PictureSettings& settings) const = 0;
  // The palette animation of the figure on the 640x480 screen (or drawn again at the settings'
  // page size), one frame per clock tick: GIF.
  virtual void drawAnimation(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                             const PictureSettings& settings, int frames,
                             std::uint32_t seed) const = 0;
  // The growth on the 640x480 screen, one frame a step, each the screen "Vykdyk" leaves with its
  // count, held a second, looping: GIF.
  virtual void drawGrowthAnimation(std::FILE* out, ExportFormat format,
                                   std::span<const GrowthStep> steps,
                                   const PictureSettings& settings) const = 0;
  // The growth side by side, panel by panel as the layout places them: SVG, PDF or PNG.
  virtual void drawGrowthPicture(std::FILE* out, ExportFormat format, const GrowthLayout& layout,
                                 const PictureSettings& settings) const = 0;
  // The figure on black as pixels 0x00RRGGBB row by row (view.width x view.height), drawn for
  // speed: plain ends and joins, fast antialiasing. For the view beside the picture.
  virtual std::vector<std::uint32_t> drawPixels(const ComputedFigure& figure,
                                                const FigureView& view) const = 0;
};

}  // namespace fraktalas
