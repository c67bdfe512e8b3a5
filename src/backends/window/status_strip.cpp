/*
 * Shares an output between the 4:3 picture and the band of status text under it, and paints that
 * band. layOut and openingSize work alike: the largest factor that fits, the factor shownFactor
 * picks from it, the picture's size, then a text scale from the height left over. drawStrip takes
 * a finished layout, fills the band and writes the two lines cut to its width. Nothing is kept
 * between calls, so an output of a new size needs a new layout before its strip is drawn.
 */
#include "backends/window/status_strip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/font.hpp"
#include "platform/utf8_text.hpp"

namespace fraktalas::view {
namespace {

// The largest factor at which the picture and a strip at text scale 1 (or none) fit.
double largestFactor(int width, int height, bool withStrip) {
  // Room is held back for text scale 1 only; larger text has to find its room in what the picture
  // leaves. An output lower than the strip gives a negative factor, which the callers handle as
  // one below 1.
  const int strip = withStrip ? stripHeight : 0;
  return std::min(static_cast<double>(width) / Screen::width,
                  static_cast<double>(height - strip) / Screen::height);
}

// The picture's size at a factor: whole factors exactly, broken ones to a width of four pixels'
// multiple, so that the height keeps 4:3.
std::pair<int, int> pictureSize(double factor) {
  // Rounded down, so the picture never outgrows its room: 1280x800 with a strip gives 764 / 480 =
  // 1.59, a width of 1018 cut to 1016, and a height of exactly 762.
  const int width = static_cast<int>(std::floor(Screen::width * factor / 4)) * 4;
  return {width, width * 3 / 4};
}

// Sets only the pixels of the glyphs, so the background must be there already. Nothing is clipped
// against the output: columns and the strip's place must keep the text inside it.
void drawLine(std::span<std::uint32_t> output, int pitch, int x, int y, int scale, int columns,
              std::string_view text, std::uint32_t colour) {
  const std::u32string shown = decodedUtf8(fittedLine(text, columns));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const font::Glyph& glyph = font::glyphOfCharacter(shown[i]);
    const int left = x + static_cast<int>(i) * font::glyphWidth * scale;
    for (int row = 0; row < font::glyphHeight * scale; ++row) {
      const std::uint8_t bits = glyph[static_cast<std::size_t>(row / scale)];
      std::uint32_t* out = output.data() + static_cast<std::ptrdiff_t>(y + row) * pitch + left;
      for (int column = 0; column < font::glyphWidth * scale; ++column) {
        // The highest bit is the leftmost dot; dividing row and column by scale repeats each dot
        // as a square of scale x scale pixels.
        if (bits & (0x80 >> (column / scale))) out[column] = colour;
      }
    }
  }
}

}  // namespace

double shownFactor(double largest, bool broken) {
  if (largest < 1) return largest;
  const double whole = std::floor(largest);
  // A whole factor of 1 would waste much of the room, so 1.59 stays 1.59, while 2.9 becomes 2
  // unless broken.
  return broken || whole < 2 ? largest : whole;
}

Layout layOut(int outputWidth, int outputHeight, bool withStrip, bool broken) {
  const double largest = largestFactor(outputWidth, outputHeight, withStrip);
  // Below factor 1 the strip is given up even when asked for; its empty Rect and text scale 0 make
  // drawStrip return at once.
  if (largest < 1 || (!withStrip && shownFactor(largest, broken) == std::floor(largest)))
    return Layout{pictureRect(outputWidth, outputHeight), {}, 0};
  const double factor = shownFactor(largest, broken);
  const auto [pictureW, pictureH] = pictureSize(factor);
  // The picture left at least one stripHeight free, so this is 1 or more with a strip. At factor
  // 2, a height of 1000 leaves 40 and gives text scale 1; 1040 leaves 80 and gives 2.
  const int textScale = withStrip ? std::min(std::max(1, static_cast<int>(factor)),
                                             (outputHeight - pictureH) / stripHeight)
                                  : 0;
  Layout layout;
  layout.textScale = textScale;
  layout.picture.w = pictureW;
  layout.picture.h = pictureH;
  layout.picture.x = (outputWidth - layout.picture.w) / 2;
  layout.picture.y = (outputHeight - pictureH - stripHeight * textScale) / 2;
  if (withStrip)
    layout.strip = Rect{layout.picture.x, layout.picture.y + pictureH, layout.picture.w,
                        stripHeight * textScale};
  return layout;
}

WindowSize openingSize(double requested, int usableWidth, int usableHeight, bool withStrip) {
  const double largest = largestFactor(usableWidth, usableHeight, withStrip);
  const double fitting = std::max(1.0, shownFactor(largest, false));
  const double factor = requested > 0 ? std::min(requested, std::max(1.0, largest)) : fitting;
  const auto [width, height] = pictureSize(factor);
  if (!withStrip) return {factor, width, height};
  // The upper bound is held at 1 or more because std::clamp needs its bounds in order. The strip
  // gets text scale 1 even where the usable height has no room for it.
  const int textScale =
      std::clamp((usableHeight - height) / stripHeight, 1, std::max(1, static_cast<int>(factor)));
  return {factor, width, height + stripHeight * textScale};
}

WindowSize minimumSize(bool withStrip) {
  return {1, Screen::width, Screen::height + (withStrip ? stripHeight : 0)};
}

std::string fittedLine(std::string_view text, int columns) {
  const auto room = static_cast<std::size_t>(std::max(columns, 0));
  // Counted in decoded characters rather than bytes, so a cut cannot fall inside a UTF-8 sequence.
  const std::u32string characters = decodedUtf8(text);
  if (characters.size() <= room) return encodedUtf8(characters);
  // Too narrow for the dots: the text is simply cut. From 3 columns on the dots count as part of
  // the room, so 12 characters in 10 columns become 7 and "...".
  if (room < 3) return encodedUtf8(std::u32string_view(characters).substr(0, room));
  return encodedUtf8(std::u32string_view(characters).substr(0, room - 3)) + "...";
}

void drawStrip(std::span<std::uint32_t> output, int pitch, const Layout& layout,
               const StatusText& status, const StripColours& colours) {
  const Rect& strip = layout.strip;
  const int scale = layout.textScale;
  if (scale < 1) return;
  for (int y = strip.y; y < strip.y + strip.h; ++y) {
    std::fill_n(output.data() + static_cast<std::ptrdiff_t>(y) * pitch + strip.x, strip.w,
                colours.background);
  }
  const int margin = stripMargin * scale;
  // Whole character cells between the margins; what is left over stays background at the right.
  const int columns = (strip.w - 2 * margin) / (font::glyphWidth * scale);
  drawLine(output, pitch, strip.x + margin, strip.y + 2 * scale, scale, columns, status.line1,
           colours.line1);
  drawLine(output, pitch, strip.x + margin, strip.y + 20 * scale, scale, columns, status.line2,
           colours.line2);
}

}  // namespace fraktalas::view
