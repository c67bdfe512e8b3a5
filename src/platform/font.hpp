// 8x16 glyphs of printable ASCII, converted at build time from a PSF console font, and the font's
// glyphs of the characters beyond ASCII, for the status strip's file names.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace fraktalas::font {

constexpr int glyphWidth = 8;
constexpr int glyphHeight = 16;
constexpr unsigned firstPrintable = 32;
constexpr unsigned printableCount = 95;

// One row a byte, top row first; the most significant bit is the leftmost pixel.
using Glyph = std::array<std::uint8_t, glyphHeight>;

extern const std::array<Glyph, printableCount> printableGlyphs;

struct WideGlyph {
  char32_t character;
  Glyph glyph;
};
// The font's characters past ASCII, in order.
extern const std::span<const WideGlyph> wideGlyphs;

// The glyph for an 8-bit character code; codes outside printable ASCII show as a blank cell.
inline const Glyph& glyphFor(unsigned char code) {
  static const Glyph blank{};
  if (code < firstPrintable || code >= firstPrintable + printableCount) return blank;
  return printableGlyphs[code - firstPrintable];
}

// The glyph of a character: printable ASCII's, the font's own beyond it, '?' for one it lacks and
// a blank cell for a control character.
inline const Glyph& glyphOfCharacter(char32_t character) {
  if (character < 0x80) return glyphFor(static_cast<unsigned char>(character));
  const auto found = std::lower_bound(
      wideGlyphs.begin(), wideGlyphs.end(), character,
      [](const WideGlyph& wide, char32_t wanted) { return wide.character < wanted; });
  if (found != wideGlyphs.end() && found->character == character) return found->glyph;
  return glyphFor('?');
}

}  // namespace fraktalas::font
