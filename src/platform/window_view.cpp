/*
 * Works out where the 640x480 picture lies in a window and builds the 32-bit image shown there.
 * pictureRect places the picture in an output, and pictureCoordinates needs that rectangle to turn
 * a point of the output back into a picture pixel. composeFrame converts colour indexes first and
 * lays the arrow, positioned in picture pixels, on top. No state is kept between calls.
 */
#include "platform/window_view.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace fraktalas::view {
namespace {

// 'X' black outline, 'W' white body, ' ' the picture shows through.
constexpr std::array<std::string_view, pointerHeight> pointerShape = {
    "X         ",
    "XX        ",
    "XWX       ",
    "XWWX      ",
    "XWWWX     ",
    "XWWWWX    ",
    "XWWWWWX   ",
    "XWWWWWWX  ",
    "XWWWWWWWX ",
    "XWWWWWXXXX",
    "XWWXWWX   ",
    "XWX XWWX  ",
    "XX  XWWX  ",
    "X    XWWX ",
    "     XWWX ",
    "      XX  ",
};

constexpr std::uint32_t opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
}

void drawPointer(std::span<std::uint32_t> frame, Point at) {
  for (int row = 0; row < pointerHeight; ++row) {
    int y = at.y + row;
    // Clipping goes pixel by pixel, so an arrow near an edge is cut off; a negative y would
    // otherwise wrap to a huge index.
    if (y < 0 || y >= Screen::height) continue;
    for (int column = 0; column < pointerWidth; ++column) {
      int x = at.x + column;
      char c = pointerShape[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (x < 0 || x >= Screen::width || c == ' ') continue;
      frame[static_cast<std::size_t>(y) * Screen::width + static_cast<std::size_t>(x)] =
          c == 'W' ? opaque(255, 255, 255) : opaque(0, 0, 0);
    }
  }
}

}  // namespace

int fittingScale(int width, int height) {
  return std::max(1, std::min(width / Screen::width, height / Screen::height));
}

Rect pictureRect(int outputWidth, int outputHeight) {
  // For 1000x700 both quotients are 1, so the picture stays 640x480 and is centred at (180, 110).
  int scale = std::min(outputWidth / Screen::width, outputHeight / Screen::height);
  Rect r;
  if (scale >= 1) {
    r.w = Screen::width * scale;
    r.h = Screen::height * scale;
  } else if (outputWidth * Screen::height <= outputHeight * Screen::width) {
    // Width is the tighter side here: 320x400 gives 320x240 at y 80. The max keeps a side from
    // becoming 0.
    r.w = std::max(1, outputWidth);
    r.h = std::max(1, outputWidth * Screen::height / Screen::width);
  } else {
    r.h = std::max(1, outputHeight);
    r.w = std::max(1, outputHeight * Screen::width / Screen::height);
  }
  r.x = (outputWidth - r.w) / 2;
  r.y = (outputHeight - r.h) / 2;
  return r;
}

Point pictureCoordinates(double outputX, double outputY, const Rect& picture) {
  auto axis = [](double v, int start, int size, int pixels) {
    // With a picture 1280 wide starting at x 180, v = 183 gives 3 x 640 / 1280 = 1.5, so pixel 1.
    double p = std::floor((v - start) * pixels / size);
    if (!(p >= 0)) return 0;  // also NaN
    return static_cast<int>(std::min<double>(p, pixels - 1));
  };
  return {axis(outputX, picture.x, picture.w, Screen::width),
          axis(outputY, picture.y, picture.h, Screen::height)};
}

void composeFrame(const Screen& screen, std::span<std::uint32_t> frame,
                  std::optional<Point> pointer) {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb6& c = screen.palette()[i];
    colours[i] = opaque(expandComponent(c.red), expandComponent(c.green), expandComponent(c.blue));
  }
  const auto& pixels = screen.pixels();
  // The mask keeps the index within the 16 colours converted above.
  for (std::size_t i = 0; i < pixels.size(); ++i) frame[i] = colours[pixels[i] & 15];
  if (pointer) drawPointer(frame, *pointer);
}

}  // namespace fraktalas::view
