// How the 640x480 picture sits in a window of any size (a whole scale factor, centred, black
// bars around it), where a point of the window falls on the picture, and the colours that are
// shown: the palette applied to the attributes, with the pointer arrow drawn over them. Knows
// no SDL.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/rgb8.hpp"
#include "platform/screen.hpp"

namespace fraktalas::view {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

using fraktalas::Rgb8;

// The largest whole factor at which the picture fits the given area; at least 1.
int fittingScale(int width, int height);

// The scale a window opens at on a desktop with the given usable area: the one asked for while it
// fits, else (and when none is asked for, 0) the largest that fits.
int openingScale(int requested, int usableWidth, int usableHeight);

// Where the picture goes in an output of the given size: the largest whole factor that fits,
// centred; in an output smaller than the picture, as large as fits with its aspect kept.
Rect pictureRect(int outputWidth, int outputHeight);

// The picture pixel under a point of the output, clamped to 0..639 x 0..479.
Point pictureCoordinates(double outputX, double outputY, const Rect& picture);

using fraktalas::expand;
using fraktalas::expandComponent;

// The pointer arrow, its hot spot at the top-left corner.
constexpr int pointerWidth = 10;
constexpr int pointerHeight = 16;
constexpr Rgb8 outlineColour{0, 0, 0};
constexpr Rgb8 bodyColour{255, 255, 255};

// Colour values in the format of the output: the 16 attributes, then the arrow's outline and
// body.
using Colours = std::array<std::uint32_t, 18>;
constexpr std::size_t outlineIndex = 16;
constexpr std::size_t bodyIndex = 17;

// The shown colours of picture row y, columns x0..x0 + out.size() - 1: the attributes through
// the colours, the arrow over them when a pointer is given.
void composeRow(const Screen& screen, const Colours& colours, int y, int x0,
                std::span<std::uint32_t> out, std::optional<Point> pointer);

}  // namespace fraktalas::view
