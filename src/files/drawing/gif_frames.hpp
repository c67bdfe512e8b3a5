// What the animated GIFs share: the picture of the 640x480 screen that a figure leaves (or the
// figure drawn at a size of its own), boxes of it, its colour maps, and the start of the file and
// of each frame.
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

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

// The picture of the animation: an attribute 0..15 a pixel, rows `width` apart.
struct IndexedPicture {
  int width = Screen::width, height = Screen::height;
  std::vector<std::uint8_t> pixels;

  std::uint8_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  GifBox whole() const { return {0, 0, width, height}; }
  // The pixel at the box's top left corner.
  const GifPixelType* first(const GifBox& box) const {
    return &pixels[static_cast<std::size_t>(box.top) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(box.left)];
  }
};

// The smallest box holding every pixel (x, y) of a width x height picture for which marked(x, y);
// one pixel when none is.
template <class Marked>
GifBox boxWhere(int width, int height, Marked marked) {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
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

// The screen that "Vykdyk" leaves, the figure's lines on a bare screen; or, where the settings are
// redrawn, the figure drawn at their page's size through its view (the frame, fitted, or a view's
// lines as placed) with their line widths, each line's pixels its attribute, without
// antialiasing. `figures` are all the animation's, for a fitted view.
IndexedPicture drawnPicture(const ComputedFigure& figure, const PictureSettings& settings,
                            std::span<const ComputedFigure* const> figures);

// The file's start: a picture of that size under screenMap, looping for ever.
void startAnimation(GifWriter& gif, int width, int height, const ColorMapObject* screenMap);
// A frame's start, over what the frames before it left: shown for delay hundredths of a second,
// the box under map (the screen's map when null); its rows follow.
void startFrame(GifWriter& gif, const GifBox& box, int delay, const ColorMapObject* map);

}  // namespace fraktalas
