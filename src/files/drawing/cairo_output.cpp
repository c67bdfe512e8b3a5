#include "files/drawing/cairo_output.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "files/drawing/stream_sink.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

namespace {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
  return static_cast<StreamSink*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

void check(cairo_status_t status, const StreamSink& sink) {
  if (status == CAIRO_STATUS_SUCCESS) return;
  sink.throwIfFailed();
  throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

Surface makeSurface(StreamSink& sink, ExportFormat format, int width, int height,
                    ExportBackground background) {
  Surface surface;
  switch (format) {
    case ExportFormat::svg:
      surface.reset(cairo_svg_surface_create_for_stream(writeToStream, &sink, width, height));
      break;
    case ExportFormat::pdf:
      surface.reset(cairo_pdf_surface_create_for_stream(writeToStream, &sink, width, height));
      break;
    default:
      surface.reset(cairo_image_surface_create(
          background == ExportBackground::transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
          width, height));
      break;
  }
  check(cairo_surface_status(surface.get()), sink);
  return surface;
}

void paintBackground(cairo_t* context, ExportBackground background) {
  if (background == ExportBackground::transparent) return;
  setColour(context, background == ExportBackground::white ? Rgb8{255, 255, 255}
                                                           : expand(Screen::defaultPalette()[0]));
  cairo_paint(context);
}

}  // namespace

void setColour(cairo_t* context, Rgb8 colour) {
  cairo_set_source_rgb(context, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void drawFigureLines(cairo_t* context, const ComputedFigure& figure, const FigureView& view,
                     LineStyle style) {
  cairo_set_line_width(context, view.lineWidth);
  const bool round = style == LineStyle::round;
  cairo_set_line_cap(context, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(context, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_BEVEL);
  if (!round) cairo_set_antialias(context, CAIRO_ANTIALIAS_FAST);
  int runColour = -1;
  bool open = false;
  double endX = 0, endY = 0;
  for (const FigureLine& line : figure.lines) {
    const auto segment = view.place(line.vector);
    if (!segment) continue;
    const int colour = line.colour & 15;  // as the screen takes it
    if (colour != runColour) {
      if (runColour >= 0) cairo_stroke(context);
      setColour(context, expand(Screen::defaultPalette()[static_cast<std::size_t>(colour)]));
      runColour = colour;
      open = false;
    }
    if (!open || segment->x1 != endX || segment->y1 != endY)
      cairo_move_to(context, segment->x1, segment->y1);
    cairo_line_to(context, segment->x2, segment->y2);
    open = true;
    endX = segment->x2;
    endY = segment->y2;
  }
  if (runColour >= 0) cairo_stroke(context);
}

void drawCairoImage(int width, int height, std::vector<std::uint32_t>& pixels,
                    const std::function<void(cairo_t*)>& draw) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cairo: ") +
                             cairo_status_to_string(cairo_surface_status(surface.get())));
  {
    const Context context(cairo_create(surface.get()));
    paintBackground(context.get(), ExportBackground::black);
    draw(context.get());
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error(std::string("cairo: ") +
                               cairo_status_to_string(cairo_status(context.get())));
  }
  cairo_surface_flush(surface.get());
  const auto* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(width) * 4);
}

void writeCairoOutput(std::FILE* out, ExportFormat format, int width, int height,
                      ExportBackground background, const std::function<void(cairo_t*)>& draw) {
  StreamSink sink(out);
  const Surface surface = makeSurface(sink, format, width, height, background);
  if (format == ExportFormat::svg)
    cairo_svg_surface_restrict_to_version(surface.get(), CAIRO_SVG_VERSION_1_1);
  {
    const Context context(cairo_create(surface.get()));
    paintBackground(context.get(), background);
    draw(context.get());
    check(cairo_status(context.get()), sink);
  }
  if (format == ExportFormat::png)
    check(cairo_surface_write_to_png_stream(surface.get(), writeToStream, &sink), sink);
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()), sink);
}

}  // namespace fraktalas
