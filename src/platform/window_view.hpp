// How the 640x480 picture sits in a window of any size (a whole scale factor, centred, black
// bars around it), where a point of the window falls on the picture, and the image that is shown:
// the palette applied to the attributes, with the pointer arrow drawn over it. Knows no SDL.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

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

// The largest whole factor at which the picture fits the given area; at least 1.
int fittingScale(int width, int height);

// Where the picture goes in an output of the given size: the largest whole factor that fits,
// centred; in an output smaller than the picture, as large as fits with its aspect kept.
Rect pictureRect(int outputWidth, int outputHeight);

// The picture pixel under a point of the output, clamped to 0..639 x 0..479.
Point pictureCoordinates(double outputX, double outputY, const Rect& picture);

// A 6-bit colour component as 8 bits: round(c x 255 / 63).
constexpr std::uint8_t expandComponent(std::uint8_t c) {
  return static_cast<std::uint8_t>((c * 255 + 31) / 63);
}

// The pointer arrow, its hot spot at the top-left corner.
constexpr int pointerWidth = 10;
constexpr int pointerHeight = 16;

// The shown image as 0xAARRGGBB, 640 x 480, rows top first; the arrow over it when given.
// frame must hold Screen::width * Screen::height values.
void composeFrame(const Screen& screen, std::span<std::uint32_t> frame,
                  std::optional<Point> pointer);

}  // namespace fraktalas::view
