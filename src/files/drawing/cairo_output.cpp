/*
 * Runs a drawing callback on a Cairo context and delivers the result either to a stream as SVG,
 * PDF or PNG, or to memory as rows of 32-bit pixels. Both ways paint the background first, hand
 * the context to the callback and look at the status afterwards, which works because a Cairo
 * context keeps its first error. Stream output passes through a StreamSink, which is asked for its
 * own failure before a Cairo error is thrown. The line drawing works on whatever context it is
 * given and strokes neighbouring lines of one look together.
 */
#include "files/drawing/cairo_output.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "files/drawing/stream_sink.hpp"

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

// A refused write becomes a status that Cairo keeps on the surface, where check finds it.
cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
  return static_cast<StreamSink*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

// The sink goes first because Cairo knows only a general write error, while the sink can throw the
// stream's own failure.
void check(cairo_status_t status, const StreamSink& sink) {
  if (status == CAIRO_STATUS_SUCCESS) return;
  sink.throwIfFailed();
  throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

Surface makeSurface(StreamSink& sink, ExportFormat format, const PictureSettings& settings) {
  const PicturePage& page = settings.page;
  Surface surface;
  switch (format) {
    case ExportFormat::svg:
      surface.reset(
          cairo_svg_surface_create_for_stream(writeToStream, &sink, page.width, page.height));
      break;
    case ExportFormat::pdf:
      surface.reset(
          cairo_pdf_surface_create_for_stream(writeToStream, &sink, page.width, page.height));
      break;
    default:
      surface.reset(cairo_image_surface_create(
          settings.background == ExportBackground::transparent ? CAIRO_FORMAT_ARGB32
                                                               : CAIRO_FORMAT_RGB24,
          static_cast<int>(page.width), static_cast<int>(page.height)));
      break;
  }
  check(cairo_surface_status(surface.get()), sink);
  return surface;
}

void paintBackground(cairo_t* context, const PictureSettings& settings) {
  const auto colour = backgroundRgb(settings.background);
  if (!colour || settings.plotter) return;
  setColour(context, *colour);
  cairo_paint(context);
}

}  // namespace

void setColour(cairo_t* context, Rgb8 colour) {
  cairo_set_source_rgb(context, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

PictureSettings onOwnPage(PictureSettings settings, double width, double height) {
  // One dimension of 0 or less replaces the whole page: 0 x 300 becomes width x height, and the
  // 300 is dropped.
  if (settings.page.width <= 0 || settings.page.height <= 0) settings.page = {width, height, 0, 0};
  return settings;
}

void setLineStyle(cairo_t* context, LineStyle style) {
  const bool round = style == LineStyle::round;
  cairo_set_line_cap(context, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(context, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_BEVEL);
  if (!round) cairo_set_antialias(context, CAIRO_ANTIALIAS_FAST);
}

void drawFigureLines(cairo_t* context, const ComputedFigure& figure, const FigureView& view,
                     const LineLooks& looks, LineStyle style) {
  setLineStyle(context, style);
  std::optional<LineLook> run;
  bool open = false;
  double endX = 0, endY = 0;
  for (std::size_t i = 0; i < figure.lines.size(); ++i) {
    const FigureLine& line = figure.lines[i];
    const auto segment = view.place(line.vector);
    if (!segment) continue;
    const LineLook look = looks.of(i, line);
    // The first placed line also lands here, since an empty run equals no look. Cairo strokes with
    // the colour and width set at that moment, so the old run is stroked before either changes;
    // stroking also clears the path, hence open = false.
    if (look != run) {
      if (run) cairo_stroke(context);
      setColour(context, look.colour);
      cairo_set_line_width(context, look.width);
      run = look;
      open = false;
    }
    // Ends are compared exactly. Lines (0,0)-(10,0) and (10,0)-(10,5) of one look make one move
    // and two line_to calls, so their corner gets a join instead of two caps.
    if (!open || segment->x1 != endX || segment->y1 != endY)
      cairo_move_to(context, segment->x1, segment->y1);
    cairo_line_to(context, segment->x2, segment->y2);
    open = true;
    endX = segment->x2;
    endY = segment->y2;
  }
  if (run) cairo_stroke(context);
}

void drawCairoImage(int width, int height, std::vector<std::uint32_t>& pixels,
                    const std::function<void(cairo_t*)>& draw) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cairo: ") +
                             cairo_status_to_string(cairo_surface_status(surface.get())));
  {
    const Context context(cairo_create(surface.get()));
    paintBackground(context.get(), PictureSettings{});
    draw(context.get());
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error(std::string("cairo: ") +
                               cairo_status_to_string(cairo_status(context.get())));
  }
  // Cairo may hold back drawing until the flush, so the pixels are read only after it.
  cairo_surface_flush(surface.get());
  const auto* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Copied row by row because Cairo's stride is in bytes and may exceed width * 4, while the rows
  // in pixels follow each other without gaps.
  for (int y = 0; y < height; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(width) * 4);
}

void writeCairoOutput(std::FILE* out, ExportFormat format, const PictureSettings& settings,
                      const std::function<void(cairo_t*)>& draw) {
  // Declared before the surface so that it is destroyed after it: Cairo may still write through it
  // until the surface is finished.
  StreamSink sink(out);
  const Surface surface = makeSurface(sink, format, settings);
  if (format == ExportFormat::svg) {
    cairo_svg_surface_restrict_to_version(surface.get(), CAIRO_SVG_VERSION_1_1);
    if (settings.millimetres) cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
  }
  {
    const Context context(cairo_create(surface.get()));
    paintBackground(context.get(), settings);
    // Moved only after the background is painted, so that the colour covers the margins too.
    cairo_translate(context.get(), settings.page.left, settings.page.top);
    draw(context.get());
    check(cairo_status(context.get()), sink);
  }
  if (format == ExportFormat::png)
    check(cairo_surface_write_to_png_stream(surface.get(), writeToStream, &sink), sink);
  // An SVG or PDF is completed only here, so a full stream may show up no earlier than in the
  // check that follows.
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()), sink);
}

}  // namespace fraktalas
