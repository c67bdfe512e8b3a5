/*
 * Builds what a GIF animation is made of: a picture holding one attribute per pixel, 16-colour
 * maps that turn attributes into colours, and the records that open the file and each frame. The
 * picture comes either from the emulated screen or from Cairo, whose alpha channel serves as
 * storage for attributes. Since pixels hold attributes and not colours, one picture can be shown
 * under many maps. startAnimation must run once before the first startFrame, and the rows of a box
 * follow each startFrame.
 */
#include "files/drawing/gif_frames.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>
#include <string>

#include "files/export_palette.hpp"

namespace fraktalas {

// A giflib map needs a power of two as its size, which the fixed span of 16 ensures. The entries
// are filled in after the map is made, as no colours are passed to it.
ColourMap makeColourMap(std::span<const Rgb8, 16> colours) {
  ColourMap map(GifMakeMapObject(static_cast<int>(colours.size()), nullptr));
  if (!map) throw std::bad_alloc();
  for (std::size_t i = 0; i < colours.size(); ++i)
    map->Colors[i] = {colours[i].red, colours[i].green, colours[i].blue};
  return map;
}

Rgb8 backgroundColour(ExportBackground background) {
  return background == ExportBackground::white ? Rgb8{255, 255, 255}
                                               : expand(Screen::defaultPalette()[0]);
}

Rgb8 frameColour(Rgb8 colour, const PictureSettings& settings) {
  return settings.palette == ExportPalette::screenExact
             ? colour
             : standingOut(colour, backgroundColour(settings.background));
}

ColourMap screenColourMap(const PictureSettings& settings) {
  std::array<Rgb8, 16> colours{};
  for (std::size_t i = 1; i < colours.size(); ++i)
    colours[i] = frameColour(expand(Screen::defaultPalette()[i]), settings);
  // Index 0 is set apart from the loop because the background must not go through frameColour,
  // which may shift a colour to stand out against that very background.
  colours[0] = backgroundColour(settings.background);
  return makeColourMap(colours);
}

namespace {

IndexedPicture screenPicture(const ComputedFigure& figure) {
  Screen screen;
  for (const FigureLine& line : figure.lines)
    screen.drawLine(line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2, line.colour);
  IndexedPicture picture;
  picture.pixels.assign(screen.pixels().begin(), screen.pixels().end());
  return picture;
}

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Each line stroked in the alpha of its attribute over what is there: later lines cover earlier
// ones, as on the screen.
IndexedPicture redrawnPicture(const ComputedFigure& figure, const PictureSettings& settings,
                              std::span<const ComputedFigure* const> figures) {
  IndexedPicture picture;
  picture.width = static_cast<int>(settings.page.width);
  picture.height = static_cast<int>(settings.page.height);
  // placed takes precedence over fit; with neither set, the plain frame is used.
  const FigureView view = settings.placed ? outputView(picture.width, picture.height)
                          : settings.fit  ? fittedView(figures, picture.width, picture.height)
                                          : frameView(picture.width, picture.height);
  const LineLooks looks(settings, figure.lines.size(), 0, 0, taperLongest(settings, figures),
                        view.lineWidth);
  // A failed surface is not lost: the context made on it carries the error, which the status test
  // after the loop throws.
  std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, picture.width, picture.height));
  {
    std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    cairo_t* c = context.get();
    // Antialiasing would leave partial alphas at the edges, which would read as other attributes.
    cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
    // SOURCE replaces the alpha under the stroke. The default operator would blend: attribute 3
    // over 5 would come out near 8. It also lets a line of attribute 0 erase what lies beneath.
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    for (std::size_t i = 0; i < figure.lines.size(); ++i) {
      const auto segment = view.place(figure.lines[i].vector);
      if (!segment) continue;
      // Dividing by 255 makes the stored alpha byte equal the attribute: colour 25 keeps its low
      // four bits, 9, and 9 / 255.0 is stored as 9.
      cairo_set_source_rgba(c, 0, 0, 0, (figure.lines[i].colour & 15) / 255.0);
      cairo_set_line_width(c, looks.of(i, figure.lines[i]).width);
      cairo_move_to(c, segment->x1, segment->y1);
      cairo_line_to(c, segment->x2, segment->y2);
      cairo_stroke(c);
    }
    if (cairo_status(c) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_status(c)));
  }
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  if (data == nullptr) throw std::bad_alloc();
  picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                        static_cast<std::size_t>(picture.height));
  // Rows are copied singly because Cairo may pad them: a row 641 pixels wide takes more than 641
  // bytes, while the picture's rows are exactly width apart.
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(data + static_cast<std::ptrdiff_t>(y) * stride, picture.width,
                picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width);
  return picture;
}

}  // namespace

IndexedPicture drawnPicture(const ComputedFigure& figure, const PictureSettings& settings,
                            std::span<const ComputedFigure* const> figures) {
  return settings.redrawn ? redrawnPicture(figure, settings, figures) : screenPicture(figure);
}

void startAnimation(GifWriter& gif, int width, int height, const ColorMapObject* screenMap) {
  // The block's id 1, then the number of loops as two bytes, low byte first; 0 means without end.
  static const GifByteType forever[] = {1, 0, 0};
  // The version has to be chosen before the screen descriptor, as giflib writes the file's header
  // along with it. True selects GIF89a, the version that has extensions.
  EGifSetGifVersion(gif.get(), true);
  gif.check(EGifPutScreenDesc(gif.get(), width, height, 8, 0, screenMap));
  gif.check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
  gif.check(EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0"));
  gif.check(EGifPutExtensionBlock(gif.get(), sizeof forever, forever));
  gif.check(EGifPutExtensionTrailer(gif.get()));
}

void startFrame(GifWriter& gif, const GifBox& box, int delay, const ColorMapObject* map) {
  GraphicsControlBlock control{};
  // Each frame stays in place when the next comes, so a later frame may cover just a smaller box
  // and leave the rest as it was.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  // A graphics control block applies to the image after it, so it must be written before the image
  // descriptor.
  gif.check(
      EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
  gif.check(EGifPutImageDesc(gif.get(), box.left, box.top, box.width, box.height, false, map));
}

}  // namespace fraktalas
