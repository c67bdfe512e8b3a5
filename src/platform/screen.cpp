#include "platform/screen.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <numbers>
#include <string>
#include <utility>

#include "platform/font.hpp"
#include "platform/private/screen_raster.hpp"

namespace fraktalas {

namespace {

constexpr double clipMargin = 2;
// Large enough to lie far off the screen, small enough that differences stay finite.
constexpr double hugeCoordinate = 1e300;
constexpr double twoPi = 2 * std::numbers::pi;

// Rounds a finite or infinite real clamped to [-1, limit]: values outside round off the screen
// either way, and the clamp keeps the conversion to an integer defined.
long clampRound(double v, int limit) { return roundHalfEven(std::clamp(v, -1.0, double(limit))); }

bool anyNaN(std::initializer_list<double> values) {
  return std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
}

// Liang-Barsky clip of the segment (x1, y1)-(x2, y2) to [-margin, width - 1 + margin] x
// [-margin, height - 1 + margin]. The coordinates must not be NaN; infinities are allowed. A
// clipped end is put exactly on the boundary it crosses, its other coordinate found from the
// slope, so that far-away end points keep the visible part exact where it can be.
bool clipSegment(double& x1, double& y1, double& x2, double& y2) {
  const double start[2] = {std::clamp(x1, -hugeCoordinate, hugeCoordinate),
                           std::clamp(y1, -hugeCoordinate, hugeCoordinate)};
  const double stop[2] = {std::clamp(x2, -hugeCoordinate, hugeCoordinate),
                          std::clamp(y2, -hugeCoordinate, hugeCoordinate)};
  const double low[2] = {-clipMargin, -clipMargin};
  const double high[2] = {Screen::width - 1 + clipMargin, Screen::height - 1 + clipMargin};
  const double d[2] = {stop[0] - start[0], stop[1] - start[1]};
  double t0 = 0, t1 = 1;
  int entryAxis = -1, exitAxis = -1;
  double entryAt = 0, exitAt = 0;
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (start[k] < low[k] || start[k] > high[k]) return false;
      continue;
    }
    const double enter = d[k] > 0 ? low[k] : high[k], leave = d[k] > 0 ? high[k] : low[k];
    const double ta = (enter - start[k]) / d[k], tb = (leave - start[k]) / d[k];
    if (ta > t0) {
      t0 = ta;
      entryAxis = k;
      entryAt = enter;
    }
    if (tb < t1) {
      t1 = tb;
      exitAxis = k;
      exitAt = leave;
    }
  }
  if (t0 > t1) return false;
  double first[2] = {start[0], start[1]}, last[2] = {stop[0], stop[1]};
  if (entryAxis >= 0) {
    const int other = 1 - entryAxis;
    first[entryAxis] = entryAt;
    first[other] = start[other] + (entryAt - start[entryAxis]) * (d[other] / d[entryAxis]);
  }
  if (exitAxis >= 0) {
    const int other = 1 - exitAxis;
    last[exitAxis] = exitAt;
    last[other] = stop[other] - (stop[exitAxis] - exitAt) * (d[other] / d[exitAxis]);
  }
  if (std::isnan(first[0] + first[1] + last[0] + last[1])) return false;
  x1 = std::clamp(first[0], low[0], high[0]);
  y1 = std::clamp(first[1], low[1], high[1]);
  x2 = std::clamp(last[0], low[0], high[0]);
  y2 = std::clamp(last[1], low[1], high[1]);
  return true;
}

// The corners of the rectangle (x1, y1)-(x2, y2), none of them NaN, rounded and put in order;
// each lies on the screen or at most one pixel off it.
struct Corners {
  long left, top, right, bottom;
};

Corners orderedCorners(double x1, double y1, double x2, double y2) {
  const long ax = clampRound(x1, Screen::width), bx = clampRound(x2, Screen::width);
  const long ay = clampRound(y1, Screen::height), by = clampRound(y2, Screen::height);
  return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

// The part of the rectangle on the screen; empty (left > right or top > bottom) when none is.
Corners clippedToScreen(const Corners& c) {
  return {std::max(c.left, 0L), std::max(c.top, 0L), std::min(c.right, long(Screen::width - 1)),
          std::min(c.bottom, long(Screen::height - 1))};
}

// ceil(a / b) for b > 0.
// The line's products (2 du v, 2 i dv) reach about 1e13 for coordinates at the safe range: they are
// carried in 64 bits wherever long is narrower.
using Wide = std::int64_t;

Wide ceilDivide(Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

// (at - from) mod period, in 0..period - 1, for any two longs.
long tileOffset(long at, long from, long period) {
  return ((at % period) - (from % period) + period) % period;
}

// Eight bytes a store, the last store overlapping the one before: the rows of the editor's small
// boxes are a few dozen pixels, where a string instruction's start-up costs more than the row.
void fillRun(std::uint8_t* out, std::size_t count, std::uint8_t value) {
  if (count < 8) {
    for (std::size_t i = 0; i < count; ++i) out[i] = value;
    return;
  }
  const std::uint64_t eight = 0x0101010101010101ULL * value;
  for (std::size_t i = 0; i + 8 < count; i += 8) std::memcpy(out + i, &eight, 8);
  std::memcpy(out + count - 8, &eight, 8);
}

bool angleInArc(double angle, double start, double end) {
  if (start <= end) return angle >= start && angle <= end;
  return angle >= start || angle <= end;
}

}  // namespace

Screen::PixelStore::PixelStore() : memory_(static_cast<Pixels*>(std::calloc(1, sizeof(Pixels)))) {
  if (!memory_) throw std::bad_alloc();
}

Screen::Screen() { setGraphicsMode(); }

void Screen::setGraphicsMode() {
  clearScreen();
  resetPalette();
  textColour_ = 15;
}

void Screen::clearScreen() {
  if (!blank()) {
    pixels_->fill(0);
    ++revision_;
    blankAt_ = revision_ - paletteChanges_;
  }
  textRow_ = 1;
  textColumn_ = 1;
  wrapPending_ = false;
}

void Screen::plot(long x, long y, int colour) {
  revision_ += plotChanges<Counting::changes>(x, y, colour);
}

// ---- Pixels, lines and boxes ----

void Screen::setPixel(double x, double y, int colour) {
  currentX_ = x;
  currentY_ = y;
  if (anyNaN({x, y})) return;
  plot(clampRound(x, width), clampRound(y, height), colour);
}

void Screen::fillTiled(long left, long top, long right, long bottom, long columns,
                       std::span<const std::uint8_t> tile) {
  if (columns <= 0 || tile.size() < static_cast<std::size_t>(columns)) return;
  const long rows = static_cast<long>(tile.size()) / columns;
  const long x0 = std::max(left, 0L), x1 = std::min(right, long(width) - 1);
  const long y0 = std::max(top, 0L), y1 = std::min(bottom, long(height) - 1);
  if (x0 > x1 || y0 > y1) return;
  const auto across = static_cast<std::size_t>(x1 - x0 + 1);
  for (long y = y0; y <= y1; ++y) {
    std::uint8_t* out = pixels_->data() + y * width + x0;
    if (y - rows >= y0) {  // the row a tile higher is this row already laid
      std::memcpy(out, out - rows * width, across);
      continue;
    }
    const std::uint8_t* row = tile.data() + tileOffset(y, top, rows) * columns;
    for (long x = x0, column = tileOffset(x0, left, columns); x <= x1; column = 0) {
      const long run = std::min(columns - column, x1 - x + 1);
      std::memcpy(out + (x - x0), row + column, static_cast<std::size_t>(run));
      x += run;
    }
  }
  ++revision_;
}

void Screen::drawLineToThrough(double x2, double y2, int colour, const Stencil& stencil) {
  const double x1 = currentX_, y1 = currentY_;
  moveTo(x2, y2);
  const auto rows = static_cast<long>((stencil.picture.size() + width - 1) / width);
  if (stencil.top >= height || stencil.top + rows <= 0) {  // the band covers nothing on the screen
    revision_ += lineChanges<Counting::changes>(x1, y1, x2, y2, colour);
    return;
  }
  const StencilGate gate{stencil.picture.data(), stencil.picture.size(), stencil.top * width,
                         stencil.open};
  revision_ += lineChanges<Counting::changes>(x1, y1, x2, y2, colour, gate);
}

void Screen::moveTo(double x, double y) {
  currentX_ = x;
  currentY_ = y;
}

int Screen::getPixel(double x, double y) const {
  if (anyNaN({x, y})) return -1;
  long px = clampRound(x, width), py = clampRound(y, height);
  if (px < 0 || px >= width || py < 0 || py >= height) return -1;
  return at(static_cast<int>(px), static_cast<int>(py));
}

void Screen::drawLine(double x1, double y1, double x2, double y2, int colour) {
  currentX_ = x2;
  currentY_ = y2;
  revision_ += lineChanges<Counting::changes>(x1, y1, x2, y2, colour);
}

template <Screen::Counting counting, class Gate>
std::uint64_t Screen::clippedLineChanges(double x1, double y1, double x2, double y2, int colour,
                                         Gate gate) {
  if (anyNaN({x1, y1, x2, y2}) || !clipSegment(x1, y1, x2, y2)) return 0;
  return roundedLineChanges<counting>(x1, y1, x2, y2, colour, gate);
}

void Screen::drawLineTo(double x2, double y2, int colour) {
  drawLine(currentX_, currentY_, x2, y2, colour);
}

// Draws the line along its major axis, one pixel a step, the minor coordinate rounded from the
// exact line: v1 + sv x q(i) at step i, q(i) = floor((2 i dv + du) / (2 du)), carried from step
// to step as a quotient and a remainder. The pixels do not depend on the direction in which the
// line is given. Only the steps that land on the screen are visited.
template <Screen::Counting counting, class Gate>
std::uint64_t Screen::rasterLine(long x1, long y1, long x2, long y2, int colour, Gate gate) {
  const bool steep = std::abs(Wide{y2} - y1) > std::abs(Wide{x2} - x1);
  Wide u1 = steep ? y1 : x1, v1 = steep ? x1 : y1;
  Wide u2 = steep ? y2 : x2, v2 = steep ? x2 : y2;
  if (u1 > u2 || (u1 == u2 && v1 > v2)) {
    std::swap(u1, u2);
    std::swap(v1, v2);
  }
  const Wide du = u2 - u1;
  const Wide dv = std::abs(v2 - v1);  // at most du
  const Wide sv = v2 >= v1 ? 1 : -1;
  const Wide majorLimit = steep ? height : width;
  const Wide minorLimit = steep ? width : height;
  Wide first = std::max(Wide{0}, -u1);
  Wide last = std::min(du, majorLimit - 1 - u1);
  // q grows with i: q(i) >= t from i = ceil((2 du t - du) / (2 dv)) on, and q(i) <= t up to
  // i = ceil((2 du (t + 1) - du) / (2 dv)) - 1.
  if (dv == 0) {
    if (v1 < 0 || v1 >= minorLimit) return 0;
  } else if (std::min(v1, v2) < 0 || std::max(v1, v2) >= minorLimit) {  // else every step is on it
    const Wide lowest = sv > 0 ? -v1 : v1 - (minorLimit - 1);
    const Wide highest = sv > 0 ? minorLimit - 1 - v1 : v1;
    first = std::max(first, ceilDivide(2 * du * lowest - du, 2 * dv));
    last = std::min(last, ceilDivide(2 * du * (highest + 1) - du, 2 * dv) - 1);
  }
  if (first > last) return 0;

  // A longer run is drawn as two halves at once, which keeps the processor busy while each half
  // waits for its carry.
  struct Cursor {
    Wide at, remainder;
    std::uint64_t changed = 0;
  };
  const Wide divisor = std::max(2 * du, Wide{1});  // a single point when du is 0 (then dv is 0 too)
  const Wide majorStride = steep ? width : 1, minorStride = steep ? 1 : width;
  const auto cursorAt = [&](Wide i) {
    const Wide n = 2 * i * dv + du;
    const Wide quotient = i == 0 ? 0 : n / divisor, remainder = i == 0 ? du : n % divisor;
    return Cursor{(u1 + i) * majorStride + (v1 + sv * quotient) * minorStride, remainder};
  };
  const auto value = static_cast<std::uint8_t>(attribute(colour));
  const Wide minorStep = sv * minorStride;
  // Held apart from the screen: a byte written through a pointer could be any other object's, so
  // what is read through the screen would be read again after every pixel.
  std::uint8_t* const picture = pixels_->data();
  const auto plotAndStep = [&](Cursor& c) {
    std::uint8_t& pixel = picture[c.at];
    std::uint8_t shown = value;
    if constexpr (!Gate::all) {
      const auto keep = static_cast<std::uint8_t>(gate.open(static_cast<long>(c.at)) -
                                                  1);  // all ones where closed
      shown = static_cast<std::uint8_t>((value & ~keep) | (pixel & keep));
    }
    if constexpr (counting == Counting::changes) {
      c.changed += pixel != shown;
    } else {
      ++c.changed;
    }
    pixel = shown;
    c.remainder += 2 * dv;  // 2 dv <= 2 du: the quotient grows by at most 1 a step
    const Wide carry =
        -static_cast<Wide>(c.remainder >= divisor);  // all ones or none: no branch to mispredict
    c.remainder -= divisor & carry;
    c.at += majorStride + (minorStep & carry);
  };
  constexpr Wide halvedFrom = 16;  // steps
  const Wide steps = last - first + 1;
  const Wide half = steps >= halvedFrom ? steps / 2 : 0;
  Cursor front = cursorAt(first), back = cursorAt(first + half);
  for (Wide k = 0; k < half; ++k) {
    plotAndStep(front);
    plotAndStep(back);
  }
  for (Wide k = 2 * half; k < steps; ++k) plotAndStep(back);
  return front.changed + back.changed;
}

void Screen::drawBox(double x1, double y1, double x2, double y2, int colour) {
  currentX_ = x2;
  currentY_ = y2;
  if (anyNaN({x1, y1, x2, y2})) return;
  const Corners box = orderedCorners(x1, y1, x2, y2), visible = clippedToScreen(box);
  const auto value = static_cast<std::uint8_t>(attribute(colour));
  std::uint64_t changed = 0;
  // Each edge on the screen as a run of pixels a stride apart; a corner met twice changes once.
  const auto run = [&](long first, long count, long stride) {
    std::uint8_t* pixel = pixels_->data() + first;
    for (long i = 0; i < count; ++i, pixel += stride) {
      changed += *pixel != value;
      *pixel = value;
    }
  };
  const long across = visible.right - visible.left + 1, down = visible.bottom - visible.top + 1;
  for (long y : {box.top, box.bottom})
    if (y >= 0 && y < height && across > 0) run(y * width + visible.left, across, 1);
  for (long x : {box.left, box.right})
    if (x >= 0 && x < width && down > 0) run(visible.top * width + x, down, width);
  revision_ += changed;
}

void Screen::fillBox(double x1, double y1, double x2, double y2, int colour) {
  currentX_ = x2;
  currentY_ = y2;
  if (anyNaN({x1, y1, x2, y2})) return;
  const Corners box = clippedToScreen(orderedCorners(x1, y1, x2, y2));
  if (box.left > box.right || box.top > box.bottom) return;
  const auto value = static_cast<std::uint8_t>(attribute(colour));
  const auto across = static_cast<std::size_t>(box.right - box.left + 1);
  for (long y = box.top; y <= box.bottom; ++y)
    fillRun(pixels_->data() + y * width + box.left, across, value);
  ++revision_;
}

// ---- Circles, arcs and ellipses ----

// Plots the outline point at offset (dx, dy) from the centre if its angle lies in the arc. The
// angle is the one of the point on the unsquashed circle, so an arc of an ellipse spans the same
// share of the outline as on a circle.
void Screen::plotArcPoint(double cx, double cy, double dx, double dy, double rx, double ry,
                          double start, double end, int colour) {
  double angle = std::atan2(-dy * (rx > 0 ? rx : 1), dx * (ry > 0 ? ry : 1));
  if (angle < 0) angle += twoPi;
  if (!angleInArc(angle, start, end) && !(angle == 0 && angleInArc(twoPi, start, end))) return;
  double px = cx + std::nearbyint(dx), py = cy + std::nearbyint(dy);
  if (px < 0 || px >= width || py < 0 || py >= height) return;
  plot(static_cast<long>(px), static_cast<long>(py), colour);
}

void Screen::drawCircle(double x, double y, double radius, int colour, std::optional<double> start,
                        std::optional<double> end, std::optional<double> aspect) {
  currentX_ = x;
  currentY_ = y;
  const double ratio = std::fabs(aspect.value_or(1.0));
  const double r = std::fabs(radius);
  double from = std::min(std::fabs(start.value_or(0.0)), twoPi);
  double to = std::min(std::fabs(end.value_or(twoPi)), twoPi);
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || std::isnan(ratio) ||
      std::isnan(from) || std::isnan(to)) {
    return;
  }
  const double rx = ratio <= 1 ? r : r / ratio;
  const double ry = ratio <= 1 ? r * ratio : r;
  if (!std::isfinite(rx) || !std::isfinite(ry)) return;
  const double cx = std::nearbyint(x), cy = std::nearbyint(y);

  // Near the ends of the horizontal axis the outline is steep and takes one point a row; near
  // the ends of the vertical axis one point a column. Each part reaches a little past the point
  // where the outline runs at 45 degrees, so that the two meet without a gap. Only the columns
  // and rows on the screen are visited.
  const double diagonal = std::hypot(rx, ry);
  if (rx > 0) {
    const double reach = std::min(rx, rx * (rx / diagonal) + 0.5);
    const double firstColumn = std::max(0.0, std::ceil(cx - reach));
    const double lastColumn = std::min(width - 1.0, std::floor(cx + reach));
    for (double px = firstColumn; px <= lastColumn; ++px) {
      const double dx = px - cx;
      const double u = dx / rx;
      const double v = std::sqrt(std::max(0.0, 1 - u * u));
      plotArcPoint(cx, cy, dx, -ry * v, rx, ry, from, to, colour);
      plotArcPoint(cx, cy, dx, ry * v, rx, ry, from, to, colour);
    }
  }
  if (ry > 0 || rx == 0) {
    const double reach = rx > 0 ? std::min(ry, ry * (ry / diagonal) + 0.5) : ry;
    const double firstRow = std::max(0.0, std::ceil(cy - reach));
    const double lastRow = std::min(height - 1.0, std::floor(cy + reach));
    for (double py = firstRow; py <= lastRow; ++py) {
      const double dy = py - cy;
      const double v = ry > 0 ? dy / ry : 0;
      const double u = std::sqrt(std::max(0.0, 1 - v * v));
      plotArcPoint(cx, cy, -rx * u, dy, rx, ry, from, to, colour);
      plotArcPoint(cx, cy, rx * u, dy, rx, ry, from, to, colour);
    }
  }
}

// ---- Saving and putting back rectangles ----

std::size_t Screen::rectBytes(int w, int h) {
  if (w <= 0 || h <= 0) return 0;
  return 4 + static_cast<std::size_t>((w + 1) / 2) * static_cast<std::size_t>(h);
}

bool Screen::saveRect(double x1, double y1, double x2, double y2,
                      std::span<std::byte> buffer) const {
  if (anyNaN({x1, y1, x2, y2})) return false;
  const auto [left, top, right, bottom] = orderedCorners(x1, y1, x2, y2);
  if (left < 0 || right >= width || top < 0 || bottom >= height) return false;
  const int w = static_cast<int>(right - left + 1), h = static_cast<int>(bottom - top + 1);
  if (buffer.size() < rectBytes(w, h)) return false;
  buffer[0] = std::byte(w & 0xFF);
  buffer[1] = std::byte(w >> 8);
  buffer[2] = std::byte(h & 0xFF);
  buffer[3] = std::byte(h >> 8);
  const std::size_t rowBytes = static_cast<std::size_t>((w + 1) / 2);
  for (int row = 0; row < h; ++row) {
    std::byte* out = buffer.data() + 4 + rowBytes * static_cast<std::size_t>(row);
    std::fill(out, out + rowBytes, std::byte{0});
    for (int column = 0; column < w; ++column) {
      const unsigned value = at(static_cast<int>(left) + column, static_cast<int>(top) + row);
      out[column / 2] |= std::byte(column % 2 == 0 ? value << 4 : value);
    }
  }
  return true;
}

bool Screen::putRect(double x, double y, std::span<const std::byte> buffer, PutMode mode) {
  if (anyNaN({x, y}) || buffer.size() < 4) return false;
  const int w = std::to_integer<int>(buffer[0]) | (std::to_integer<int>(buffer[1]) << 8);
  const int h = std::to_integer<int>(buffer[2]) | (std::to_integer<int>(buffer[3]) << 8);
  if (w < 1 || w > width || h < 1 || h > height || buffer.size() < rectBytes(w, h)) return false;
  const long left = clampRound(x, width), top = clampRound(y, height);
  if (left < 0 || top < 0 || left + w > width || top + h > height) return false;
  const std::size_t rowBytes = static_cast<std::size_t>((w + 1) / 2);
  for (int row = 0; row < h; ++row) {
    const std::byte* in = buffer.data() + 4 + rowBytes * static_cast<std::size_t>(row);
    for (int column = 0; column < w; ++column) {
      const int packed = std::to_integer<int>(in[column / 2]);
      const int source = column % 2 == 0 ? packed >> 4 : packed & 15;
      const int px = static_cast<int>(left) + column, py = static_cast<int>(top) + row;
      const int old = at(px, py);
      int value = source;
      switch (mode) {
        case PutMode::replace:
          value = source;
          break;
        case PutMode::invertedReplace:
          value = ~source & 15;
          break;
        case PutMode::andMode:
          value = old & source;
          break;
        case PutMode::orMode:
          value = old | source;
          break;
        case PutMode::xorMode:
          value = old ^ source;
          break;
      }
      plot(px, py, value);
    }
  }
  return true;
}

// ---- Palette ----

const std::array<Rgb6, 16>& Screen::defaultPalette() {
  static const std::array<Rgb6, 16> palette = {{{0, 0, 0},
                                                {0, 0, 42},
                                                {0, 42, 0},
                                                {0, 42, 42},
                                                {42, 0, 0},
                                                {42, 0, 42},
                                                {42, 21, 0},
                                                {42, 42, 42},
                                                {21, 21, 21},
                                                {21, 21, 63},
                                                {21, 63, 21},
                                                {21, 63, 63},
                                                {63, 21, 21},
                                                {63, 21, 63},
                                                {63, 63, 21},
                                                {63, 63, 63}}};
  return palette;
}

void Screen::resetPalette() {
  palette_ = defaultPalette();
  ++revision_;
  ++paletteChanges_;
}

void Screen::setPaletteEntry(int attributeIndex, long colour) {
  if (attributeIndex < 0 || attributeIndex > 15 || colour < 0) return;
  auto component = [colour](int shift) {
    return static_cast<std::uint8_t>(std::min((colour >> shift) & 0xFF, 63L));
  };
  palette_[static_cast<std::size_t>(attributeIndex)] =
      Rgb6{component(0), component(8), component(16)};
  ++revision_;
  ++paletteChanges_;
}

// ---- Text ----

void Screen::setTextColour(int colour) { textColour_ = attribute(colour); }

void Screen::setTextCursor(int row, int column) {
  textRow_ = std::clamp(row, 1, textRows);
  textColumn_ = std::clamp(column, 1, textColumns);
  wrapPending_ = false;
}

void Screen::printText(std::string_view text, bool lineEnd) {
  for (char c : text) printCharacter(c);
  if (lineEnd) newLine();
}

void Screen::printAt(int row, int column, std::string_view text) {
  setTextCursor(row, column);
  printText(text, false);
}

void Screen::printNumber(std::int16_t n) {
  const int value = n;
  printText(value < 0 ? "-" : " ", false);
  printText(std::to_string(std::abs(value)), false);
  printText(" ", true);
}

void Screen::printCharacter(char c) {
  if (wrapPending_) newLine();
  const auto& glyph = font::glyphFor(static_cast<unsigned char>(c));
  const int left = (textColumn_ - 1) * cellWidth, top = (textRow_ - 1) * cellHeight;
  const auto ink = static_cast<std::uint8_t>(textColour_);
  for (int row = 0; row < cellHeight; ++row) {
    std::uint8_t* line = pixels_->data() + static_cast<std::size_t>(top + row) * width + left;
    for (int column = 0; column < cellWidth; ++column) {
      line[column] = (glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) ? ink : 0;
    }
  }
  ++revision_;
  if (textColumn_ == textColumns) {
    wrapPending_ = true;
  } else {
    ++textColumn_;
  }
}

void Screen::newLine() {
  textColumn_ = 1;
  wrapPending_ = false;
  if (textRow_ == textRows) {
    scrollUp();
  } else {
    ++textRow_;
  }
}

void Screen::scrollUp() {
  const std::size_t rowPixels = static_cast<std::size_t>(cellHeight) * width;
  std::copy(pixels_->begin() + static_cast<std::ptrdiff_t>(rowPixels), pixels_->end(),
            pixels_->begin());
  std::fill(pixels_->end() - static_cast<std::ptrdiff_t>(rowPixels), pixels_->end(),
            std::uint8_t{0});
  ++revision_;
}

// The header's inline line drawing goes on here.
template std::uint64_t Screen::clippedLineChanges<Screen::Counting::writes>(double, double, double,
                                                                            double, int,
                                                                            EveryPixel);
template std::uint64_t Screen::clippedLineChanges<Screen::Counting::changes>(double, double, double,
                                                                             double, int,
                                                                             EveryPixel);
template std::uint64_t Screen::clippedLineChanges<Screen::Counting::changes>(double, double, double,
                                                                             double, int,
                                                                             StencilGate);
template std::uint64_t Screen::rasterLine<Screen::Counting::writes>(long, long, long, long, int,
                                                                    EveryPixel);
template std::uint64_t Screen::rasterLine<Screen::Counting::changes>(long, long, long, long, int,
                                                                     EveryPixel);
template std::uint64_t Screen::rasterLine<Screen::Counting::changes>(long, long, long, long, int,
                                                                     StencilGate);

}  // namespace fraktalas
