#include "files/drawing/growth_gif.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/drawing/stream_sink.hpp"
#include "platform/rgb8.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

namespace {

struct Box {
  int left = 0, top = 0, width = 1, height = 1;
};

[[noreturn]] void fail(const StreamSink& sink, int error) {
  sink.throwIfFailed();
  throw std::runtime_error(std::string("giflib: ") + GifErrorString(error));
}

int writeToStream(GifFileType* gif, const GifByteType* data, int length) {
  return static_cast<StreamSink*>(gif->UserData)->write(data, static_cast<std::size_t>(length)) ? length : 0;
}

const StreamSink& sinkOf(const GifFileType* gif) { return *static_cast<const StreamSink*>(gif->UserData); }

// The encoder, closed by finish or, when a call failed before, when it goes.
struct EncoderClose {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using Encoder = std::unique_ptr<GifFileType, EncoderClose>;

void put(const Encoder& gif, int result) {
  if (result == GIF_ERROR) fail(sinkOf(gif.get()), gif->Error);
}

void finish(Encoder& gif) {
  const StreamSink& sink = sinkOf(gif.get());
  int error = 0;
  if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) fail(sink, error);
}

std::unique_ptr<Screen> screenOf(const ComputedFigure& figure) {
  auto screen = std::make_unique<Screen>();
  for (const FigureLine& line : figure.lines)
    screen->drawLine(line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2, line.colour);
  return screen;
}

// The smallest box holding every pixel in which the screens differ; one pixel when none does.
Box changedBox(const Screen& before, const Screen& after) {
  int left = Screen::width, top = Screen::height, right = -1, bottom = -1;
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x)
      if (before.at(x, y) != after.at(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

void putRepeatForever(const Encoder& gif) {
  static const GifByteType forever[] = {1, 0, 0};
  put(gif, EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
  put(gif, EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0"));
  put(gif, EGifPutExtensionBlock(gif.get(), sizeof forever, forever));
  put(gif, EGifPutExtensionTrailer(gif.get()));
}

// The box of the screen over what the frames before left, shown for a second.
void putStep(const Encoder& gif, const Screen& screen, const Box& box) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = growthFrameDelay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
  put(gif, EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, length, extension));
  put(gif, EGifPutImageDesc(gif.get(), box.left, box.top, box.width, box.height, false, nullptr));
  std::vector<GifPixelType> pixels(static_cast<std::size_t>(box.width));
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = 0; x < box.width; ++x) pixels[static_cast<std::size_t>(x)] = screen.at(box.left + x, y);
    put(gif, EGifPutLine(gif.get(), pixels.data(), box.width));
  }
}

struct MapRelease {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The default palette, index 0 the background.
std::unique_ptr<ColorMapObject, MapRelease> screenColours(ExportBackground background) {
  std::unique_ptr<ColorMapObject, MapRelease> map(GifMakeMapObject(16, nullptr));
  if (!map) throw std::bad_alloc();
  for (int i = 0; i < 16; ++i) {
    const Rgb8 c = expand(Screen::defaultPalette()[static_cast<std::size_t>(i)]);
    map->Colors[i] = {c.red, c.green, c.blue};
  }
  if (background == ExportBackground::white) map->Colors[0] = {255, 255, 255};
  return map;
}

}  // namespace

void writeGrowthGif(std::FILE* out, std::span<const GrowthStep> steps, ExportBackground background) {
  StreamSink sink(out);
  int error = 0;
  Encoder gif(EGifOpen(&sink, writeToStream, &error));
  if (!gif) fail(sink, error);
  EGifSetGifVersion(gif.get(), true);
  const auto colours = screenColours(background);
  put(gif, EGifPutScreenDesc(gif.get(), Screen::width, Screen::height, 8, 0, colours.get()));
  putRepeatForever(gif);
  std::unique_ptr<Screen> before;
  for (const GrowthStep& step : steps) {
    std::unique_ptr<Screen> screen = screenOf(step.figure);
    putStep(gif, *screen, before ? changedBox(*before, *screen) : Box{0, 0, Screen::width, Screen::height});
    before = std::move(screen);
  }
  finish(gif);
}

}  // namespace fraktalas
