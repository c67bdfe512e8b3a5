#include "files/drawing/figure_gif.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/drawing/stream_sink.hpp"
#include "platform/random_units.hpp"
#include "platform/rgb8.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"

namespace fraktalas {

namespace {

constexpr int colourCount = 16;

struct Box {
  int left = 0, top = 0, width = 1, height = 1;
};

int writeToStream(GifFileType* gif, const GifByteType* data, int length) {
  return static_cast<StreamSink*>(gif->UserData)->write(data, static_cast<std::size_t>(length))
             ? length
             : 0;
}

[[noreturn]] void fail(const StreamSink& sink, int error) {
  sink.throwIfFailed();
  throw std::runtime_error(std::string("giflib: ") + GifErrorString(error));
}

// The encoder, closed (and freed) exactly once.
class GifWriter {
 public:
  explicit GifWriter(std::FILE* out) : sink_(out) {
    int error = 0;
    gif_ = EGifOpen(&sink_, writeToStream, &error);
    if (gif_ == nullptr) fail(sink_, error);
  }
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;
  ~GifWriter() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  }

  GifFileType* get() { return gif_; }
  void check(int result) {
    if (result == GIF_ERROR) fail(sink_, gif_->Error);
  }
  void close() {
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (result == GIF_ERROR) fail(sink_, error);
  }

 private:
  StreamSink sink_;
  GifFileType* gif_ = nullptr;
};

struct MapRelease {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapRelease>;

ColourMap makeMap(const std::array<Rgb8, colourCount>& colours) {
  ColourMap map(GifMakeMapObject(colourCount, nullptr));
  if (!map) throw std::bad_alloc();
  for (int i = 0; i < colourCount; ++i) {
    const Rgb8& c = colours[static_cast<std::size_t>(i)];
    map->Colors[i] = {c.red, c.green, c.blue};
  }
  return map;
}

Rgb8 backgroundColour(ExportBackground background) {
  return background == ExportBackground::white ? Rgb8{255, 255, 255}
                                               : expand(Screen::defaultPalette()[0]);
}

std::array<Rgb8, colourCount> framePalette(const PalettePhases& phases, Rgb8 background) {
  std::array<Rgb8, colourCount> colours{};
  colours[0] = background;
  for (int k = 1; k < colourCount; ++k)
    colours[static_cast<std::size_t>(k)] = expand(cycledColour(k, phases));
  return colours;
}

// The smallest box holding every lit pixel; one pixel when none is lit.
Box litBox(const Screen& screen) {
  int left = Screen::width, top = Screen::height, right = -1, bottom = -1;
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x)
      if (screen.at(x, y) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

void putLoopForever(GifWriter& gif) {
  static const GifByteType loops[] = {1, 0, 0};
  gif.check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
  gif.check(EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0"));
  gif.check(EGifPutExtensionBlock(gif.get(), sizeof loops, loops));
  gif.check(EGifPutExtensionTrailer(gif.get()));
}

// One frame over the previous ones: the pixels of the box under the frame's own colour map.
void putFrame(GifWriter& gif, const Screen& screen, const Box& box, int delay,
              const ColorMapObject* map) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  gif.check(
      EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
  gif.check(EGifPutImageDesc(gif.get(), box.left, box.top, box.width, box.height, false, map));
  std::vector<GifPixelType> row(static_cast<std::size_t>(box.width));
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = 0; x < box.width; ++x)
      row[static_cast<std::size_t>(x)] = screen.at(box.left + x, y);
    gif.check(EGifPutLine(gif.get(), row.data(), box.width));
  }
}

}  // namespace

int gifFrameDelay(int frame) {
  const auto end = [](int n) { return std::lround(n * 100 / clockTicksPerSecond); };
  return static_cast<int>(end(frame + 1) - end(frame));
}

PalettePhases gifStartingPhases(std::uint32_t seed) {
  RandomUnits random(seed);
  const float blue = random.next();
  const float green = random.next();
  const float red = random.next();
  return startingPhases(blue, green, red);
}

void writeFigureGif(std::FILE* out, const ComputedFigure& figure, ExportBackground background,
                    int frames, std::uint32_t seed) {
  auto screen = std::make_unique<Screen>();
  for (const FigureLine& line : figure.lines)
    screen->drawLine(line.vector.x1, line.vector.y1, line.vector.x2, line.vector.y2, line.colour);
  const Box whole{0, 0, Screen::width, Screen::height};
  const Box lit = litBox(*screen);

  std::array<Rgb8, colourCount> shown{};
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = expand(Screen::defaultPalette()[i]);
  shown[0] = backgroundColour(background);
  const ColourMap screenMap = makeMap(shown);

  GifWriter gif(out);
  EGifSetGifVersion(gif.get(), true);
  gif.check(EGifPutScreenDesc(gif.get(), Screen::width, Screen::height, 8, 0, screenMap.get()));
  putLoopForever(gif);
  PalettePhases phases = gifStartingPhases(seed);
  for (int n = 0; n < frames; ++n) {
    const ColourMap map = makeMap(framePalette(phases, shown[0]));
    putFrame(gif, *screen, n == 0 ? whole : lit, gifFrameDelay(n), map.get());
    phases = nextPalettePhases(phases);
  }
  gif.close();
}

}  // namespace fraktalas
