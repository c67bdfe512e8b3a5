// Build tool: reads an 8x16 PSF1 or PSF2 console font (gzipped or plain) and writes the glyphs
// of printable ASCII (32..126) as a C++ table, found through the font's Unicode table when it
// has one, and the glyphs of the characters past ASCII (not the controls) in the Unicode table
// of a second font (or the same) as a second table.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/font.hpp"

namespace {

namespace glyphs = fraktalas::font;

std::vector<std::uint8_t> readWhole(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) throw std::runtime_error(std::string("cannot open ") + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> chunk{};
  int got = 0;
  while ((got = gzread(file, chunk.data(), chunk.size())) > 0)
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  gzclose(file);
  if (got < 0) throw std::runtime_error(std::string("cannot read ") + path);
  return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  if (at + 4 > d.size()) throw std::runtime_error("truncated PSF2 header");
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (std::uint32_t(d[at + 3]) << 24);
}

struct Font {
  std::size_t glyphCount = 0, glyphBytes = 0, glyphsAt = 0, width = 0, height = 0;
  std::map<std::uint32_t, std::size_t> glyphOfCodePoint;
};

// Decodes one UTF-8 sequence of a PSF2 Unicode table entry.
std::uint32_t utf8(const std::vector<std::uint8_t>& d, std::size_t& at) {
  std::uint32_t c = d[at++];
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (more > 0) c &= 0x3F >> more;
  while (more-- > 0 && at < d.size()) c = (c << 6) | (d[at++] & 0x3F);
  return c;
}

Font parse(const std::vector<std::uint8_t>& d) {
  Font f;
  std::size_t tableAt = 0;
  bool hasTable = false, psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    f.glyphCount = (d[2] & 0x01) ? 512 : 256;
    f.glyphBytes = f.height = d[3];
    f.width = 8;
    f.glyphsAt = 4;
    hasTable = (d[2] & 0x06) != 0;
  } else if (d.size() >= 32 && le32(d, 0) == 0x864ab572u) {
    psf2 = true;
    f.glyphsAt = le32(d, 8);
    hasTable = (le32(d, 12) & 1) != 0;
    f.glyphCount = le32(d, 16);
    f.glyphBytes = le32(d, 20);
    f.height = le32(d, 24);
    f.width = le32(d, 28);
  } else {
    throw std::runtime_error("not a PSF font");
  }
  if (f.width != 8 || f.height != 16 || f.glyphBytes != 16)
    throw std::runtime_error("font is not 8x16");
  tableAt = f.glyphsAt + f.glyphCount * f.glyphBytes;
  if (tableAt > d.size()) throw std::runtime_error("truncated glyph data");
  if (!hasTable) {
    for (std::uint32_t c = 0; c < f.glyphCount; ++c) f.glyphOfCodePoint[c] = c;
    return f;
  }
  std::size_t at = tableAt;
  for (std::size_t glyph = 0; glyph < f.glyphCount && at < d.size(); ++glyph) {
    while (at < d.size()) {
      if (psf2) {
        if (d[at] == 0xFF) {
          ++at;
          break;
        }
        if (d[at] == 0xFE) {
          ++at;
          continue;
        }
        f.glyphOfCodePoint.emplace(utf8(d, at), glyph);
      } else {
        if (at + 1 >= d.size()) {
          at = d.size();
          break;
        }
        std::uint32_t u = d[at] | (d[at + 1] << 8);
        at += 2;
        if (u == 0xFFFF) break;
        if (u != 0xFFFE) f.glyphOfCodePoint.emplace(u, glyph);
      }
    }
  }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: psf2cpp FONT.psf[.gz] OUT.cpp [WIDE_FONT.psf[.gz]]\n");
    return 2;
  }
  try {
    const auto data = readWhole(argv[1]);
    const Font font = parse(data);
    const auto wideData = argc == 4 ? readWhole(argv[3]) : data;
    const Font wideFont = parse(wideData);
    std::ofstream out(argv[2]);
    out << "// Generated from " << argv[1] << " by psf2cpp; do not edit.\n"
        << "#include \"platform/font.hpp\"\n\nnamespace fraktalas::font {\n\n"
        << "const std::array<Glyph, printableCount> printableGlyphs = {{\n";
    for (std::uint32_t c = glyphs::firstPrintable;
         c < glyphs::firstPrintable + glyphs::printableCount; ++c) {
      auto found = font.glyphOfCodePoint.find(c);
      if (found == font.glyphOfCodePoint.end())
        throw std::runtime_error("font lacks character " + std::to_string(c));
      out << "  {{";
      for (std::size_t row = 0; row < 16; ++row) {
        out << (row ? ", " : "")
            << unsigned(data[font.glyphsAt + found->second * font.glyphBytes + row]);
      }
      out << "}},\n";
    }
    out << "}};\n\nnamespace {\nconstexpr WideGlyph wide[] = {\n";
    std::size_t wideCount = 0;
    for (const auto& [character, glyph] : wideFont.glyphOfCodePoint) {
      if (character < 0xA0 || character > 0x10FFFF) continue;
      out << "  {" << character << ", {{";
      for (std::size_t row = 0; row < 16; ++row)
        out << (row ? ", " : "")
            << unsigned(wideData[wideFont.glyphsAt + glyph * wideFont.glyphBytes + row]);
      out << "}}},\n";
      ++wideCount;
    }
    if (wideCount == 0) out << "  {0xFFFD, {}},\n";  // a span of no glyph has no first element
    out << "};\n}  // namespace\n\nconst std::span<const WideGlyph> wideGlyphs{wide, " << wideCount
        << "};\n\n}  // namespace fraktalas::font\n";
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "psf2cpp: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
