/*
 * Maps between the output and the 640x480 picture, and turns picture rows into output colours.
 * pictureRect gives the place that pictureCoordinates needs to bring a point of the output back to
 * a picture pixel. composeRow works in picture pixels, before any scaling, so the arrow grows with
 * the picture.
 */
#include "backends/window/window_view.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fraktalas::view {
namespace {

// 'X' outline, 'W' body, ' ' the picture shows through.
constexpr std::array<std::string_view, pointerHeight> pointerShape = {
    "X         ", "XX        ", "XWX       ", "XWWX      ", "XWWWX     ", "XWWWWX    ",
    "XWWWWWX   ", "XWWWWWWX  ", "XWWWWWWWX ", "XWWWWWXXXX", "XWWXWWX   ", "XWX XWWX  ",
    "XX  XWWX  ", "X    XWWX ", "     XWWX ", "      XX  ",
};

}  // namespace

int fittingScale(int width, int height) {
  return std::max(1, std::min(width / Screen::width, height / Screen::height));
}

int openingScale(int requested, int usableWidth, int usableHeight) {
  int fitting = fittingScale(usableWidth, usableHeight);
  return requested > 0 ? std::min(requested, fitting) : fitting;
}

Rect pictureRect(int outputWidth, int outputHeight) {
  // Whole division gives 0 when either side is smaller than the picture, which leads to the two
  // shrinking cases below.
  int scale = std::min(outputWidth / Screen::width, outputHeight / Screen::height);
  Rect r;
  if (scale >= 1) {
    r.w = Screen::width * scale;
    r.h = Screen::height * scale;
  } else if (outputWidth * Screen::height <= outputHeight * Screen::width) {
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
    double p = std::floor((v - start) * pixels / size);
    if (!(p >= 0)) return 0;  // also NaN
    // Limited while still a double, as converting one beyond the range of int is undefined. Points
    // in the bars land on the nearest edge pixel.
    return static_cast<int>(std::min<double>(p, pixels - 1));
  };
  return {axis(outputX, picture.x, picture.w, Screen::width),
          axis(outputY, picture.y, picture.h, Screen::height)};
}

// The caller keeps y within 0..479 and x0 + out.size() within 640; neither is checked here.
void composeRow(const Screen& screen, const Colours& colours, int y, int x0,
                std::span<std::uint32_t> out, std::optional<Point> pointer) {
  // The row read through one pointer: the stores to out could otherwise be the screen's own.
  const std::uint8_t* row =
      screen.pixels().data() + static_cast<std::ptrdiff_t>(y) * Screen::width + x0;
  // The mask keeps attributes to the first 16 colours, clear of the arrow's two entries.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = colours[row[i] & 15];
  if (!pointer || y < pointer->y || y >= pointer->y + pointerHeight) return;
  // The arrow is cut to the columns asked for: with x0 = 100, 8 columns and the pointer at 95, x
  // runs from 100 to 104, the shape's columns 5 to 9. Where they do not meet, the loop does not
  // run.
  int first = std::max(x0, pointer->x);
  int last = std::min(x0 + static_cast<int>(out.size()), pointer->x + pointerWidth);
  const std::string_view shape = pointerShape[static_cast<std::size_t>(y - pointer->y)];
  for (int x = first; x < last; ++x) {
    const char p = shape[static_cast<std::size_t>(x - pointer->x)];
    if (p != ' ')
      out[static_cast<std::size_t>(x - x0)] = colours[p == 'W' ? bodyIndex : outlineIndex];
  }
}

}  // namespace fraktalas::view
