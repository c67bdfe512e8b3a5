#include "files/drawing/figure_gif.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>

#include "files/drawing/gif_writer.hpp"
#include "platform/random_units.hpp"
#include "platform/rgb8.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"

namespace fraktalas {

namespace {

constexpr int colourCount = 16;

constexpr int codeSize = 4;  // the bits of a pixel under a map of 16 colours

struct Box {
  int left = 0, top = 0, width = 1, height = 1;
  bool operator==(const Box&) const = default;
};

// The compressed data of the last box written: every frame holds the same pixels.
struct KeptImage {
  Box box;
  CompressedImage data;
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

// One frame over the previous ones: the pixels of the box under the frame's own colour map, their
// compressed data written again when the kept data is of the same box.
void putFrame(GifWriter& gif, const Screen& screen, const Box& box, int delay,
              const ColorMapObject* map, KeptImage& kept) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  gif.check(
      EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
  gif.check(EGifPutImageDesc(gif.get(), box.left, box.top, box.width, box.height, false, map));
  if (!kept.data.empty() && kept.box == box) {
    gif.putCompressed(kept.data, codeSize);
    return;
  }
  kept.box = box;
  const GifPixelType* first =
      &screen.pixels()[static_cast<std::size_t>(box.top) * Screen::width + box.left];
  gif.putRowsKeeping(first, Screen::width, box.width, box.height, kept.data);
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
  KeptImage kept;
  for (int n = 0; n < frames; ++n) {
    const ColourMap map = makeMap(framePalette(phases, shown[0]));
    putFrame(gif, *screen, n == 0 ? whole : lit, gifFrameDelay(n), map.get(), kept);
    phases = nextPalettePhases(phases);
  }
  gif.close();
}

}  // namespace fraktalas
