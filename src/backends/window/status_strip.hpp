// The status strip in a window: a band of two text lines under the 640x480 picture, drawn with
// the program's font at a whole scale, the scale of the picture when there is room for it and
// smaller where there is not (as in the letterbox of a full screen). How picture and strip share
// an output, the window's size with the strip, and the strip's pixels. Knows no SDL.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "backends/window/window_view.hpp"
#include "platform/status_text.hpp"

namespace fraktalas::view {

// At text scale 1: 2 pixels, line 1 of 16, 2 pixels, line 2 of 16.
constexpr int stripHeight = 36;
constexpr int stripMargin = 4;  // on the left and the right, at text scale 1

struct Layout {
  Rect picture;
  Rect strip;         // under the picture, as wide; empty without a strip
  int textScale = 0;  // 0: no strip
  bool operator==(const Layout&) const = default;
};

// The factor the picture is shown at when `largest` is the largest that fits: that one when it is
// below 1, when `broken` (full screen) or when no whole factor above 1 fits; else the largest whole
// one, for the sharpest picture.
double shownFactor(double largest, bool broken);

// The picture at the factor shownFactor gives for the output with room for the strip at text
// scale 1 under it (at a larger text scale up to the factor where there is room), picture and
// strip centred together; without the strip or in an output too small for both, the picture
// alone, as pictureRect places it where the factor is whole. A broken factor's picture is a
// multiple of four pixels wide.
Layout layOut(int outputWidth, int outputHeight, bool withStrip, bool broken = false);

struct WindowSize {
  double scale = 1;
  int width = Screen::width, height = Screen::height;
  bool operator==(const WindowSize&) const = default;
};

// The window that a usable area of the desktop (the window's frame taken off) opens: at the factor
// asked for (1 to 16, broken ones too) while it fits, else, and when none is asked for (0), at the
// factor shownFactor gives; the strip under it, at the picture's whole scale where there is room.
WindowSize openingSize(double requested, int usableWidth, int usableHeight, bool withStrip);
// The smallest window: the picture at scale 1 and the strip at text scale 1.
WindowSize minimumSize(bool withStrip);

// The text (UTF-8) in at most columns characters, cut with "..." when longer.
std::string fittedLine(std::string_view text, int columns);

struct StripColours {
  std::uint32_t background, line1, line2;
};

// Draws the strip of the layout into an output of 32-bit pixels, pitch pixels a row.
void drawStrip(std::span<std::uint32_t> output, int pitch, const Layout& layout,
               const StatusText& status, const StripColours& colours);

}  // namespace fraktalas::view
