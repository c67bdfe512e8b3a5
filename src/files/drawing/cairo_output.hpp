// What the pictures that Cairo draws share (figure_cairo.cpp, growth_cairo.cpp): the SVG or PDF
// page or PNG image on a stream, its background, and the figure's lines through a view. Only the
// files of this folder include it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/engine.hpp"
#include "files/export_palette.hpp"
#include "files/figure_export.hpp"
#include "files/figure_view.hpp"
#include "platform/rgb8.hpp"

namespace fraktalas {

// format is svg, pdf or png. Makes the surface of the settings' page (in millimetres where they
// say so), paints the background (none for a plotter), lets draw draw on it from the picture's
// corner and writes it to out. Throws StreamWriteError when the stream takes no more (with the
// write's errno), std::runtime_error when Cairo fails otherwise.
void writeCairoOutput(std::FILE* out, ExportFormat format, const PictureSettings& settings,
                      const std::function<void(cairo_t*)>& draw);

// The same on a width x height image on black, its pixels 0x00RRGGBB row by row into pixels.
// Throws std::runtime_error when Cairo fails.
void drawCairoImage(int width, int height, std::vector<std::uint32_t>& pixels,
                    const std::function<void(cairo_t*)>& draw);

void setColour(cairo_t* context, Rgb8 colour);

// The settings on a page of the picture's own size where they give none.
PictureSettings onOwnPage(PictureSettings settings, double width, double height);

// How the lines are drawn: with round ends and joins and Cairo's full antialiasing (the
// exported pictures), or with plain ends and joins and its fast antialiasing, at twice the speed
// (the view beside the picture, drawn again at every zoom).
enum class LineStyle { round, quick };

// The ends, joins and antialiasing of the style.
void setLineStyle(cairo_t* context, LineStyle style);

// Every vector in slot order, in its look; the vectors of one look that follow each other in one
// path, joined where one starts at the end of the one before.
void drawFigureLines(cairo_t* context, const ComputedFigure& figure, const FigureView& view,
                     const LineLooks& looks, LineStyle style = LineStyle::round);

}  // namespace fraktalas
