// The figure for a pen plotter or a laser cutter: an SVG in millimetres without background or
// fill, one colour, each polyline of plotter_paths.hpp one path of its own, in the order drawn.
#pragma once

#include <cstdio>

#include "engine/engine.hpp"
#include "files/figure_view.hpp"
#include "files/picture_settings.hpp"

namespace fraktalas {

// Ends closer than this many screen pixels are one point.
constexpr double plotterTolerance = 1.0 / 64;

// Throws what writeCairoOutput throws.
void writePlotterSvg(std::FILE* out, const ComputedFigure& figure, const FigureView& view,
                     const PictureSettings& settings);

}  // namespace fraktalas
