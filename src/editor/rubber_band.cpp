/*
 * Draws a line as spaced dots and later puts back the pixels beneath them, keeping positions and
 * old colours in the program's shared band buffers. eraseRubberBand needs the length that
 * drawRubberBand reported, since it works out the number of dots from it again. The buffers hold
 * one band, so a second draw before the erase loses the first one's pixels.
 */
#include "editor/rubber_band.hpp"

#include <algorithm>
#include <cmath>

namespace fraktalas {

namespace {

constexpr int bandSpacing = 3;
// Dots that fit the buffers; a band across the whole screen needs fewer than 300.
constexpr int maxBandDots = 2000;

int dotCount(float bandLength) {
  // A length of 10 gives floor(3.33) + 1 = 4 dots, at 0, 3, 6 and 9.
  return static_cast<int>(std::min<double>(std::floor(bandLength / bandSpacing) + 1, maxBandDots));
}

}  // namespace

void drawRubberBand(Program& program, float x1, float y1, float x2, float y2, float& bandLength,
                    float mode) {
  RubberBandBuffers& band = program.band;
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  bandLength = static_cast<float>(
      std::floor(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)));
  // Coinciding points count as length 1, which gives a single dot and avoids a division by zero.
  if (bandLength < 1) bandLength = 1;
  if (!std::isfinite(bandLength)) {  // no band for points at infinity or NaN
    // A length of 0 makes eraseRubberBand return without touching the screen.
    bandLength = 0;
    return;
  }
  // The step per pixel of length: dx = 3, dy = 4 gives 0.6 and 0.8, so the second dot lies 1.8,
  // 2.4 from the start.
  const float sx = static_cast<float>(static_cast<double>(dx) / bandLength);
  const float sy = static_cast<float>(static_cast<double>(dy) / bandLength);
  const int colour = mode == 0 ? 15 : 0;
  const int dots = dotCount(bandLength);
  for (int k = 1; k <= dots; ++k) {
    const double t = static_cast<double>(k - 1) * bandSpacing;
    const float x = static_cast<float>(x1 + t * sx);
    const float y = static_cast<float>(y1 + t * sy);
    band.pixelSave[static_cast<std::size_t>(k)] = static_cast<float>(program.screen.getPixel(x, y));
    program.screen.setPixel(x, y, colour);
    band.bandX[static_cast<std::size_t>(k)] = x;
    band.bandY[static_cast<std::size_t>(k)] = y;
  }
}

void eraseRubberBand(Program& program, float bandLength) {
  // Written as a negation so that NaN is turned away too.
  if (!(bandLength >= 1)) return;
  RubberBandBuffers& band = program.band;
  const int dots = dotCount(bandLength);
  for (int k = 1; k <= dots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const float saved = band.pixelSave[i];
    // A dot that fell off the screen saved -1 and has nothing to put back.
    if (saved >= 0 && saved <= 15)
      program.screen.setPixel(band.bandX[i], band.bandY[i], static_cast<int>(roundHalfEven(saved)));
  }
  band.bandX.fill(0);
  band.bandY.fill(0);
  band.pixelSave.fill(0);
}

}  // namespace fraktalas
