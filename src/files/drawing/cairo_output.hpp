// What the pictures that Cairo draws share (figure_cairo.cpp, growth_cairo.cpp): the SVG or PDF
// page or PNG image on a stream, its background, and the figure's lines through a view. Only the
// files of this folder include it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <vector>
#include <functional>

#include "engine/engine.hpp"
#include "files/figure_export.hpp"
#include "files/figure_view.hpp"
#include "platform/rgb8.hpp"

namespace fraktalas {

// format is svg, pdf or png. Makes the width x height surface, paints the background, lets draw
// draw on it and writes it to out. Throws StreamWriteError when the stream takes no more (with the
// write's errno), std::runtime_error when Cairo fails otherwise.
void writeCairoOutput(std::FILE* out, ExportFormat format, int width, int height,
                      ExportBackground background, const std::function<void(cairo_t*)>& draw);

// The same on a width x height image on black, its pixels 0x00RRGGBB row by row into pixels.
// Throws std::runtime_error when Cairo fails.
void drawCairoImage(int width, int height, std::vector<std::uint32_t>& pixels,
                    const std::function<void(cairo_t*)>& draw);

void setColour(cairo_t* context, Rgb8 colour);

// How the lines are drawn: with round ends and joins and Cairo's full antialiasing (the
// exported pictures), or with plain ends and joins and its fast antialiasing, at twice the speed
// (the view beside the picture, drawn again at every zoom).
enum class LineStyle { round, quick };

// Every vector in slot order, the vectors of one colour that follow each other in one path,
// joined where one starts at the end of the one before.
void drawFigureLines(cairo_t* context, const ComputedFigure& figure, const FigureView& view,
                     LineStyle style = LineStyle::round);

}  // namespace fraktalas
