// What the animated GIFs of the 640x480 screen share: the screen that a figure leaves, boxes of
// it, its colour maps, and the start of the file and of each frame.
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <span>

#include "engine/engine.hpp"
#include "files/drawing/gif_writer.hpp"
#include "files/figure_export.hpp"
#include "platform/rgb8.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

struct GifBox {
  int left = 0, top = 0, width = 1, height = 1;
  bool operator==(const GifBox&) const = default;
};

constexpr GifBox wholeScreen{0, 0, Screen::width, Screen::height};

// The smallest box holding every pixel (x, y) of the screen for which marked(x, y); one pixel when
// none is.
template <class Marked>
GifBox boxWhere(Marked marked) {
  int left = Screen::width, top = Screen::height, right = -1, bottom = -1;
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x)
      if (marked(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

struct ColourMapRelease {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, ColourMapRelease>;

ColourMap makeColourMap(std::span<const Rgb8, 16> colours);
// Index 0 of the exported screen: white, or the default palette's black.
Rgb8 backgroundColour(ExportBackground background);
// The colour of index k (1 to 15) of a frame on the background, as the palette shows it: the
// screen's exactly, or standing out against the background (export_palette.hpp).
Rgb8 frameColour(Rgb8 colour, const PictureSettings& settings);
// The default palette as the settings show it, with index 0 the background.
ColourMap screenColourMap(const PictureSettings& settings);

// The screen that "Vykdyk" leaves: the figure's lines on a bare screen.
std::unique_ptr<Screen> drawnScreen(const ComputedFigure& figure);

// The screen's pixel at the box's top left corner, its rows Screen::width apart.
inline const GifPixelType* firstPixel(const Screen& screen, const GifBox& box) {
  return &screen.pixels()[static_cast<std::size_t>(box.top) * Screen::width + box.left];
}

// The file's start: the 640x480 screen under screenMap, looping for ever.
void startAnimation(GifWriter& gif, const ColorMapObject* screenMap);
// A frame's start, over what the frames before it left: shown for delay hundredths of a second,
// the box under map (the screen's map when null); its rows follow.
void startFrame(GifWriter& gif, const GifBox& box, int delay, const ColorMapObject* map);

}  // namespace fraktalas
