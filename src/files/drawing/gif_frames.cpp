#include "files/drawing/gif_frames.hpp"

#include <array>
#include <new>

#include "files/export_palette.hpp"

namespace fraktalas {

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
  colours[0] = backgroundColour(settings.background);
  return makeColourMap(colours);
}

std::unique_ptr<Screen> drawnScreen(const ComputedFigure& figure) {
  auto screen = std::make_unique<Screen>();
  for (const FigureLine& line : figure.lines)
    screen->drawLine(line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2, line.colour);
  return screen;
}

void startAnimation(GifWriter& gif, const ColorMapObject* screenMap) {
  static const GifByteType forever[] = {1, 0, 0};
  EGifSetGifVersion(gif.get(), true);
  gif.check(EGifPutScreenDesc(gif.get(), Screen::width, Screen::height, 8, 0, screenMap));
  gif.check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
  gif.check(EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0"));
  gif.check(EGifPutExtensionBlock(gif.get(), sizeof forever, forever));
  gif.check(EGifPutExtensionTrailer(gif.get()));
}

void startFrame(GifWriter& gif, const GifBox& box, int delay, const ColorMapObject* map) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  gif.check(
      EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
  gif.check(EGifPutImageDesc(gif.get(), box.left, box.top, box.width, box.height, false, map));
}

}  // namespace fraktalas
