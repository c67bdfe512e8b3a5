#include "files/drawing/figure_gif.hpp"

#include <gif_lib.h>

#include <array>
#include <cmath>
#include <memory>

#include "files/drawing/gif_frames.hpp"
#include "files/drawing/gif_writer.hpp"
#include "platform/random_units.hpp"
#include "platform/rgb8.hpp"
#include "platform/screen.hpp"
#include "platform/services.hpp"

namespace fraktalas {

namespace {

constexpr int colourCount = 16;

constexpr int codeSize = 4;  // the bits of a pixel under a map of 16 colours

// The compressed data of the last box written: every frame holds the same pixels.
struct KeptImage {
  GifBox box;
  CompressedImage data;
};

std::array<Rgb8, colourCount> framePalette(const PalettePhases& phases,
                                           const PictureSettings& settings) {
  std::array<Rgb8, colourCount> colours{};
  colours[0] = backgroundColour(settings.background);
  for (int k = 1; k < colourCount; ++k)
    colours[static_cast<std::size_t>(k)] = frameColour(expand(cycledColour(k, phases)), settings);
  return colours;
}

// One frame over the previous ones: the pixels of the box under the frame's own colour map, their
// compressed data written again when the kept data is of the same box.
void putFrame(GifWriter& gif, const IndexedPicture& picture, const GifBox& box, int delay,
              const ColorMapObject* map, KeptImage& kept) {
  startFrame(gif, box, delay, map);
  if (!kept.data.empty() && kept.box == box) {
    gif.putCompressed(kept.data, codeSize);
    return;
  }
  kept.box = box;
  gif.putRowsKeeping(picture.first(box), picture.width, box.width, box.height, kept.data);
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

void writeFigureGif(std::FILE* out, const ComputedFigure& figure, const PictureSettings& settings,
                    int frames, std::uint32_t seed) {
  const ComputedFigure* const figures[] = {&figure};
  const IndexedPicture picture = drawnPicture(figure, settings, figures);
  const GifBox lit =
      boxWhere(picture.width, picture.height, [&](int x, int y) { return picture.at(x, y) != 0; });
  const ColourMap screenMap = screenColourMap(settings);

  GifWriter gif(out);
  startAnimation(gif, picture.width, picture.height, screenMap.get());
  PalettePhases phases = gifStartingPhases(seed);
  KeptImage kept;
  for (int n = 0; n < frames; ++n) {
    const ColourMap map = makeColourMap(framePalette(phases, settings));
    putFrame(gif, picture, n == 0 ? picture.whole() : lit, gifFrameDelay(n), map.get(), kept);
    phases = nextPalettePhases(phases);
  }
  gif.close();
}

}  // namespace fraktalas
