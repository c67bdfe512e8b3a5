#include "backends/window/status_strip.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/font.hpp"
#include "platform/utf8_text.hpp"

namespace fraktalas::view {
namespace {

TEST(StatusStripLayout, ThePictureKeepsTheLargestScaleThatLeavesRoomForTheStrip) {
  struct Case {
    int w, h;
    Layout layout;
  };
  for (Case c : {Case{640, 516, {{0, 0, 640, 480}, {0, 480, 640, 36}, 1}},
                 Case{1280, 1032, {{0, 0, 1280, 960}, {0, 960, 1280, 72}, 2}},
                 // a full screen of 1280x1024: scale 2, the strip at text scale 1 in the letterbox
                 Case{1280, 1024, {{0, 14, 1280, 960}, {0, 974, 1280, 36}, 1}},
                 Case{1920, 1080, {{320, 24, 1280, 960}, {320, 984, 1280, 72}, 2}},
                 Case{1920, 1200, {{320, 84, 1280, 960}, {320, 1044, 1280, 72}, 2}},
                 // scale 3 would fill it: the strip takes a scale
                 Case{2560, 1440, {{640, 204, 1280, 960}, {640, 1164, 1280, 72}, 2}},
                 // no whole factor above 1 fits: the largest broken one, 1.99 (1276 = 4 x 319)
                 Case{1279, 1000, {{1, 3, 1276, 957}, {1, 960, 1276, 36}, 1}},
                 Case{1366, 700, {{241, 0, 884, 663}, {241, 663, 884, 36}, 1}}}) {
    EXPECT_EQ(layOut(c.w, c.h, true), c.layout) << c.w << "x" << c.h;
  }
}

// In full screen the picture takes the largest factor, broken or not.
TEST(StatusStripLayout, AFullScreenTakesTheLargestFactor) {
  struct Case {
    int w, h;
    Layout layout;
  };
  for (Case c : {Case{1920, 1080, {{264, 0, 1392, 1044}, {264, 1044, 1392, 36}, 1}},
                 Case{1366, 768, {{195, 0, 976, 732}, {195, 732, 976, 36}, 1}},
                 Case{1280, 1024, {{0, 14, 1280, 960}, {0, 974, 1280, 36}, 1}}}) {
    EXPECT_EQ(layOut(c.w, c.h, true, true), c.layout) << c.w << "x" << c.h;
  }
  EXPECT_EQ(layOut(1366, 768, false, true).picture, (Rect{171, 0, 1024, 768}));
  EXPECT_EQ(shownFactor(2.5, false), 2);
  EXPECT_EQ(shownFactor(2.5, true), 2.5);
  EXPECT_EQ(shownFactor(1.5, false), 1.5);
  EXPECT_EQ(shownFactor(0.5, false), 0.5);
}

TEST(StatusStripLayout, WithoutTheStripOrRoomForItThePictureIsAlone) {
  for (auto [w, h] :
       {std::pair{1280, 1024}, std::pair{640, 480}, std::pair{640, 515}, std::pair{320, 240}}) {
    const Layout alone = layOut(w, h, w == 1280 ? false : true);
    EXPECT_EQ(alone.picture, pictureRect(w, h)) << w << "x" << h;
    EXPECT_EQ(alone.textScale, 0);
  }
}

TEST(StatusStripLayout, TheWindowOpensWithTheStripAndNoSmallerThanBoth) {
  struct Case {
    double requested;
    int w, h;
    bool strip;
    WindowSize size;
  };
  for (Case c :
       {Case{0, 1280, 1024, true, {2, 1280, 996}}, Case{3, 1280, 1024, true, {2, 1280, 996}},
        Case{1, 1280, 1024, true, {1, 640, 516}}, Case{0, 1920, 1200, true, {2, 1280, 1032}},
        Case{0, 3840, 2160, true, {4, 2560, 2064}},
        // no whole factor above 1 fits: the largest broken one
        Case{0, 800, 600, true, {1.175, 752, 600}}, Case{0, 1366, 738, true, {1.4625, 936, 738}},
        Case{1.5, 1280, 1024, true, {1.5, 960, 756}}, Case{2.5, 1280, 1024, true, {2, 1280, 996}},
        Case{0, 600, 400, true, {1, 640, 516}}, Case{0, 1280, 1024, false, {2, 1280, 960}},
        Case{2, 0, 0, true, {1, 640, 516}}}) {
    EXPECT_EQ(openingSize(c.requested, c.w, c.h, c.strip), c.size)
        << c.requested << " on " << c.w << "x" << c.h;
  }
  EXPECT_EQ(minimumSize(true), (WindowSize{1, 640, 516}));
  EXPECT_EQ(minimumSize(false), (WindowSize{1, 640, 480}));
}

TEST(StatusStripText, ALongLineIsCutWithAnEllipsis) {
  EXPECT_EQ(fittedLine("saved d.json", 12), "saved d.json");
  EXPECT_EQ(fittedLine("saved d.json", 11), "saved d....");
  EXPECT_EQ(fittedLine("saved", 2), "sa");
  EXPECT_EQ(fittedLine("saved", 0), "");
  // Characters, not bytes: "ė" is two bytes and one cell.
  EXPECT_EQ(fittedLine("saved snaig\u0117.json", 17), "saved snaig\u0117.json");
  EXPECT_EQ(fittedLine("saved snaig\u0117.json", 15), "saved snaig\u0117...");
}

// A name past ASCII shows with the font's own glyph, a character it lacks as '?', a cell each.
TEST(StatusStripText, ACharacterPastAsciiTakesOneCellOfItsOwnGlyph) {
  const int w = 640, h = 480 + stripHeight;
  const Layout layout = layOut(w, h, true);
  const auto cellOf = [&](const std::string& line1, int cell) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h), 0);
    drawStrip(out, w, layout, StatusText{line1, ""}, StripColours{0, 1, 2});
    font::Glyph glyph{};
    const int left = stripMargin + cell * font::glyphWidth, top = layout.strip.y + 2;
    for (int row = 0; row < font::glyphHeight; ++row)
      for (int column = 0; column < font::glyphWidth; ++column)
        if (out[static_cast<std::size_t>((top + row) * w + left + column)] == 1)
          glyph[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80 >> column);
    return glyph;
  };
  const font::Glyph e = cellOf("\u0117x", 0);
  EXPECT_NE(e, font::glyphFor('e'));
  EXPECT_NE(e, font::glyphFor('?'));
  EXPECT_EQ(e, font::glyphOfCharacter(U'\u0117'));
  EXPECT_EQ(cellOf("\u0117x", 1), font::glyphFor('x'));
  EXPECT_EQ(cellOf("\U0001F600x", 0), font::glyphFor('?'));  // no glyph in an 8x16 console font
  EXPECT_EQ(cellOf("\U0001F600x", 1), font::glyphFor('x'));
  EXPECT_EQ(cellOf("\xff\xfex", 1), font::glyphOfCharacter(notUtf8));  // a byte, a cell
  EXPECT_EQ(cellOf("\xff\xfex", 2), font::glyphFor('x'));
}

// The strip's pixels: background everywhere in it, the glyphs of both lines at the text scale,
// nothing outside it.
TEST(StatusStripText, IsDrawnWithTheProgramsFontAtTheTextScale) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const int w = 640 * scale, h = 480 * scale + stripHeight * scale;
    const Layout layout = layOut(w, h, true);
    ASSERT_EQ(layout.textScale, scale);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h), 7);
    drawStrip(out, w, layout, StatusText{"A", std::string(200, 'B')}, StripColours{0, 1, 2});
    const auto at = [&](int x, int y) { return out[static_cast<std::size_t>(y * w + x)]; };
    EXPECT_EQ(at(w - 1, layout.strip.y - 1), 7u) << "the picture is not touched";
    const font::Glyph& a = font::glyphFor('A');
    const int left = stripMargin * scale, top = layout.strip.y + 2 * scale;
    for (int row = 0; row < font::glyphHeight; ++row) {
      for (int column = 0; column < font::glyphWidth; ++column) {
        const bool ink = a[static_cast<std::size_t>(row)] & (0x80 >> column);
        EXPECT_EQ(at(left + column * scale + scale - 1, top + row * scale + scale - 1),
                  ink ? 1u : 0u);
      }
    }
    // Line 2 is cut: its last cells show "...", the dot's ink somewhere in the last cell.
    const int columns = (w - 2 * left) / (font::glyphWidth * scale);
    const int lastCell = left + (columns - 1) * font::glyphWidth * scale;
    int dotInk = 0;
    for (int y = layout.strip.y + 20 * scale; y < layout.strip.y + 36 * scale; ++y)
      for (int x = lastCell; x < lastCell + font::glyphWidth * scale; ++x) dotInk += at(x, y) == 2;
    EXPECT_GT(dotInk, 0);
    EXPECT_EQ(at(w - 1, h - 1), 0u) << "the margin is background";
  }
}

}  // namespace
}  // namespace fraktalas::view
