// The line rasteriser's inline parts and drawLines, which draws through them: Screen's own, for
// screen.cpp and for the few files that draw figures with drawLines. They are kept out of
// screen.hpp, which nearly every file includes, so that a change here rebuilds only those. Each
// is declared inline, as it was when defined in the class: GCC inlines by that hint.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/bit_copy.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

struct Screen::StencilGate {  // the stencil's parts by value, so that they stay in registers
  static constexpr bool all = false;
  const std::uint8_t* picture;
  unsigned long size;
  long first;  // the screen offset of the band's first pixel
  std::uint8_t openValue;
  bool open(long at) const {  // with no branch: along a cell's boxes it changes every other pixel
    const auto inBand = static_cast<unsigned long>(at - first);
    return (inBand < size ? picture[inBand] : openValue) == openValue;
  }
};

// drawLine without the current point, writing the pixels that the gate leaves open: gives the
// number of pixels changed, or written.
template <Screen::Counting counting, class Gate>
inline std::uint64_t Screen::lineChanges(double x1, double y1, double x2, double y2, int colour,
                                         Gate gate) {
  if (!withinSafeRange(x1, y1, x2, y2))
    return clippedLineChanges<counting>(x1, y1, x2, y2, colour, gate);
  return roundedLineChanges<counting>(x1, y1, x2, y2, colour, gate);
}

inline bool Screen::withinSafeRange(double x1, double y1, double x2, double y2) {  // false for NaN
  return withinSafeRange(x1, y1) && withinSafeRange(x2, y2);
}

inline bool Screen::withinSafeRange(double x, double y) {
  return std::fabs(x) <= safeCoordinate && std::fabs(y) <= safeCoordinate;
}

inline bool Screen::sameBits(float a, float b) {
  return bitCopy<std::uint32_t>(a) == bitCopy<std::uint32_t>(b);
}

template <Screen::Counting counting, class Gate>
inline std::uint64_t Screen::roundedLineChanges(double x1, double y1, double x2, double y2,
                                                int colour, Gate gate) {
  return pixelLineChanges<counting>(roundSafe(x1), roundSafe(y1), roundSafe(x2), roundSafe(y2),
                                    colour, gate);
}

// The line between two pixels (each coordinate within the safe range).
template <Screen::Counting counting, class Gate>
inline std::uint64_t Screen::pixelLineChanges(long px1, long py1, long px2, long py2, int colour,
                                              Gate gate) {
  if constexpr (Gate::all) {
    if (px1 == px2 && py1 == py2)
      return plotChanges<counting>(px1, py1, colour);  // the commonest line of a fine figure
  }
  return rasterLine<counting>(px1, py1, px2, py2, colour, gate);
}

template <Screen::Counting counting>
inline std::uint64_t Screen::plotChanges(long x, long y, int colour) {
  if (x < 0 || x >= width || y < 0 || y >= height) return 0;
  auto& pixel = (*pixels_)[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
  const auto value = static_cast<std::uint8_t>(attribute(colour));
  std::uint64_t changed = 1;
  if constexpr (counting == Counting::changes)
    changed = pixel != value;  // no branch: a figure's pixels change as good as at random
  pixel = value;
  return changed;
}

// roundHalfEven for a real within the safe range (so neither NaN nor large), with no branch.
inline long Screen::roundSafe(double v) {
#if FLT_EVAL_METHOD == 0
  const double shift = std::copysign(4503599627370496.0, v);  // 2^52
  return static_cast<long>((v + shift) - shift);
#else
  return roundHalfEven(v);
#endif
}

template <class Segment>
inline void Screen::drawLines(std::span<const Segment> segments, std::span<const int> colours) {
  static_assert(
      std::is_same_v<decltype(Segment::x1), float> && std::is_same_v<decltype(Segment::y2), float>,
      "ends compared as floats");
  const std::size_t count = std::min(segments.size(), colours.size());
  std::uint64_t written = 0;
  float endX = 0, endY = 0;  // the last end within the safe range, and its rounding
  long roundedX = 0, roundedY = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Segment& line = segments[i];
    const bool joined = sameBits(line.x1, endX) && sameBits(line.y1, endY);
    if (!withinSafeRange(line.x2, line.y2) || !(joined || withinSafeRange(line.x1, line.y1))) {
      written += lineChanges<Counting::writes>(line.x1, line.y1, line.x2, line.y2, colours[i]);
      continue;
    }
    const long px1 = joined ? roundedX : roundSafe(line.x1),
               py1 = joined ? roundedY : roundSafe(line.y1);
    endX = line.x2;
    endY = line.y2;
    roundedX = roundSafe(endX);
    roundedY = roundSafe(endY);
    written +=
        pixelLineChanges<Counting::writes>(px1, py1, roundedX, roundedY, colours[i], EveryPixel{});
  }
  if (count > 0) moveTo(segments[count - 1].x2, segments[count - 1].y2);
  revision_ += written;
}

}  // namespace fraktalas
