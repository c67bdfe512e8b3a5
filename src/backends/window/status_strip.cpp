#include "backends/window/status_strip.hpp"

#include <algorithm>

#include "platform/font.hpp"
#include "platform/utf8_text.hpp"

namespace fraktalas::view {
namespace {

// The largest whole factor at which the picture and a strip at text scale 1 fit; 0 when none.
int scaleWithStrip(int width, int height) {
  return std::max(0, std::min(width / Screen::width, (height - stripHeight) / Screen::height));
}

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
        if (bits & (0x80 >> (column / scale))) out[column] = colour;
      }
    }
  }
}

}  // namespace

Layout layOut(int outputWidth, int outputHeight, bool withStrip) {
  const int scale = withStrip ? scaleWithStrip(outputWidth, outputHeight) : 0;
  if (scale < 1) return Layout{pictureRect(outputWidth, outputHeight), {}, 0};
  const int pictureH = Screen::height * scale;
  const int textScale = std::min(scale, (outputHeight - pictureH) / stripHeight);
  Layout layout;
  layout.textScale = textScale;
  layout.picture.w = Screen::width * scale;
  layout.picture.h = pictureH;
  layout.picture.x = (outputWidth - layout.picture.w) / 2;
  layout.picture.y = (outputHeight - pictureH - stripHeight * textScale) / 2;
  layout.strip = Rect{layout.picture.x, layout.picture.y + pictureH, layout.picture.w,
                      stripHeight * textScale};
  return layout;
}

WindowSize openingSize(int requested, int usableWidth, int usableHeight, bool withStrip) {
  if (!withStrip) {
    const int scale = openingScale(requested, usableWidth, usableHeight);
    return {scale, Screen::width * scale, Screen::height * scale};
  }
  const int fitting = std::max(1, scaleWithStrip(usableWidth, usableHeight));
  const int scale = requested > 0 ? std::min(requested, fitting) : fitting;
  const int textScale = std::clamp((usableHeight - Screen::height * scale) / stripHeight, 1, scale);
  return {scale, Screen::width * scale, Screen::height * scale + stripHeight * textScale};
}

WindowSize minimumSize(bool withStrip) {
  return {1, Screen::width, Screen::height + (withStrip ? stripHeight : 0)};
}

std::string fittedLine(std::string_view text, int columns) {
  const auto room = static_cast<std::size_t>(std::max(columns, 0));
  const std::u32string characters = decodedUtf8(text);
  if (characters.size() <= room) return encodedUtf8(characters);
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
  const int columns = (strip.w - 2 * margin) / (font::glyphWidth * scale);
  drawLine(output, pitch, strip.x + margin, strip.y + 2 * scale, scale, columns, status.line1,
           colours.line1);
  drawLine(output, pitch, strip.x + margin, strip.y + 20 * scale, scale, columns, status.line2,
           colours.line2);
}

}  // namespace fraktalas::view
