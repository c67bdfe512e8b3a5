// 8x16 glyphs of printable ASCII, converted at build time from a PSF console font.
#pragma once

#include <array>
#include <cstdint>

namespace fraktalas::font {

constexpr int glyphWidth = 8;
constexpr int glyphHeight = 16;
constexpr unsigned firstPrintable = 32;
constexpr unsigned printableCount = 95;

// One row a byte, top row first; the most significant bit is the leftmost pixel.
using Glyph = std::array<std::uint8_t, glyphHeight>;

extern const std::array<Glyph, printableCount> printableGlyphs;

// The glyph for an 8-bit character code; codes outside printable ASCII show as a blank cell.
inline const Glyph& glyphFor(unsigned char code) {
  static const Glyph blank{};
  if (code < firstPrintable || code >= firstPrintable + printableCount) return blank;
  return printableGlyphs[code - firstPrintable];
}

}  // namespace fraktalas::font
