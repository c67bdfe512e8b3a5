// The figure drawn with Cairo onto an SVG or PDF page or a PNG image, written to a stream. Only
// the files of this folder see Cairo.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/engine.hpp"
#include "files/figure_export.hpp"
#include "files/figure_view.hpp"

namespace fraktalas {

// format is svg, pdf or png. Every vector is drawn in slot order with round ends and joins in the
// settings' palette and width, the vectors of one look that follow each other in one path, joined
// where one starts at the end of the one before; for a plotter, as plotter_svg.hpp draws it. Throws
// StreamWriteError (platform/file_writer.hpp) when the stream takes no more, std::runtime_error
// when Cairo fails otherwise.
void writeCairoPicture(std::FILE* out, ExportFormat format, const ComputedFigure& figure,
                       const FigureView& view, const PictureSettings& settings);
// The figure on black in the screen palette as pixels 0x00RRGGBB row by row, drawn for speed
// (LineStyle::quick). Throws std::runtime_error when Cairo fails.
std::vector<std::uint32_t> cairoPixels(const ComputedFigure& figure, const FigureView& view);

}  // namespace fraktalas
