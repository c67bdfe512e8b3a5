/*
 * Covers the sixteen palette entries, the masking of colours, clearing, and the revision counter
 * that tells whether a Screen has changed. Palette entries are set as one packed number and
 * compared as Rgb6 values. The clearing test runs a table of drawing calls, each on a new Screen,
 * so every kind of drawing is followed by a clear of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/screen.hpp"

namespace fraktalas {
namespace {

TEST(ScreenPalette, DefaultIsTheSixteenColourSet) {
  const auto& p = Screen::defaultPalette();
  struct Case {
    int index;
    Rgb6 colour;
  };
  for (auto [index, colour] : {Case{0, {0, 0, 0}},
                               {1, {0, 0, 42}},
                               {4, {42, 0, 0}},
                               {6, {42, 21, 0}},
                               {7, {42, 42, 42}},
                               {8, {21, 21, 21}},
                               {11, {21, 63, 63}},
                               {14, {63, 63, 21}},
                               {15, {63, 63, 63}}}) {
    EXPECT_EQ(p[index], colour) << index;
  }
  EXPECT_EQ(Screen().palette(), p);
}

TEST(ScreenPalette, EntriesTakeRedGreenBlueInOneNumber) {
  Screen s;
  // Red is the lowest byte, green the next and blue the third, so this number unpacks to 10, 20
  // and 30.
  s.setPaletteEntry(3, 10 + 256L * 20 + 65536L * 30);
  EXPECT_EQ(s.palette()[3], (Rgb6{10, 20, 30}));
  s.setPaletteEntry(16, 0);
  s.setPaletteEntry(-1, 0);
  // 255 fills only the red byte, which is cut to 63; green and blue stay 0.
  s.setPaletteEntry(2, 255);  // components above 63 are clamped
  EXPECT_EQ(s.palette()[2], (Rgb6{63, 0, 0}));
  s.resetPalette();
  EXPECT_EQ(s.palette(), Screen::defaultPalette());
}

TEST(ScreenPalette, ColoursAreMaskedToFourBits) {
  Screen s;
  // 17 is 16 + 1 and keeps 1; -1 has all bits set and keeps 15; 30 is 16 + 14 and keeps 14.
  s.setPixel(1, 1, 17);
  s.setPixel(2, 1, -1);
  s.setTextColour(30);
  EXPECT_EQ(s.at(1, 1), 1);
  EXPECT_EQ(s.at(2, 1), 15);
  EXPECT_EQ(s.textColour(), 14);
}

TEST(ScreenClear, AfterEveryKindOfDrawingTheScreenIsBlack) {
  const std::vector<std::uint8_t> dot = {5};
  const std::vector<std::function<void(Screen&)>> drawings = {
      [](Screen& s) { s.setPixel(3, 3, 5); },
      [](Screen& s) { s.drawLine(0, 0, 639, 479, 1); },
      [](Screen& s) { s.drawBox(10, 10, 20, 20, 2); },
      [](Screen& s) { s.fillBox(10, 10, 20, 20, 3); },
      [](Screen& s) { s.printAt(1, 1, "text"); },
      [](Screen& s) {
        s.printAt(30, 1, "rows scroll");
        s.printText("", true);
      },
      [](Screen& s) { s.drawCircle(100, 100, 10, 4); },
      [&dot](Screen& s) { s.fillTiled(7, 7, 9, 9, 1, dot); },
      [&dot](Screen& s) {
        s.drawLineToThrough(30, 40, 6, {0, dot, 5});
      },
      [](Screen& s) {
        // The image has a four-byte header, width 2 and height 2 with the low byte first, then one
        // byte for each row. Every 0xFF holds two pixels of colour 15.
        std::vector<std::byte> saved(Screen::rectBytes(2, 2), std::byte{0xFF});
        saved[0] = std::byte{2}, saved[1] = std::byte{0}, saved[2] = std::byte{2},
        saved[3] = std::byte{0};
        s.putRect(50, 50, saved, PutMode::replace);
      },
  };
  for (std::size_t k = 0; k < drawings.size(); ++k) {
    Screen s;
    s.setPaletteEntry(3, 63);
    // If clearing skips a screen known to be black, the drawing that follows must cancel that
    // knowledge, or the second clear would leave it standing.
    s.clearScreen();  // already black: nothing to do
    drawings[k](s);
    ASSERT_NE(std::count(s.pixels().begin(), s.pixels().end(), 0), Screen::width * Screen::height)
        << k;
    // The copy is taken between drawing and clearing; it must keep its picture when the first
    // screen is cleared.
    const Screen copy = s;
    s.setPaletteEntry(4, 63);
    s.clearScreen();
    EXPECT_EQ(std::count(s.pixels().begin(), s.pixels().end(), 0), Screen::width * Screen::height)
        << k;
    EXPECT_EQ(copy.pixels(), Screen(copy).pixels()) << k;
    EXPECT_NE(std::count(copy.pixels().begin(), copy.pixels().end(), 0),
              Screen::width * Screen::height)
        << k;
  }
}

TEST(ScreenPalette, RevisionCountsChangesOfPixelsAndPalette) {
  Screen s;
  auto r = s.revision();
  s.setPixel(3, 3, 5);
  EXPECT_GT(s.revision(), r);
  r = s.revision();
  s.setPaletteEntry(5, 63);
  EXPECT_GT(s.revision(), r);
  // The revision is read again before each call, so every one of them has to raise it by itself.
  r = s.revision();
  s.printText("a", false);
  EXPECT_GT(s.revision(), r);
}

}  // namespace
}  // namespace fraktalas
