#include <gtest/gtest.h>

#include "platform/screen.hpp"

namespace fraktalas {
namespace {

TEST(ScreenPalette, DefaultIsTheSixteenColourSet) {
  const auto& p = Screen::defaultPalette();
  struct Case { int index; Rgb6 colour; };
  for (auto [index, colour] : {Case{0, {0, 0, 0}}, {1, {0, 0, 42}}, {4, {42, 0, 0}}, {6, {42, 21, 0}},
                               {7, {42, 42, 42}}, {8, {21, 21, 21}}, {11, {21, 63, 63}}, {14, {63, 63, 21}},
                               {15, {63, 63, 63}}}) {
    EXPECT_EQ(p[index], colour) << index;
  }
  EXPECT_EQ(Screen().palette(), p);
}

TEST(ScreenPalette, EntriesTakeRedGreenBlueInOneNumber) {
  Screen s;
  s.setPaletteEntry(3, 10 + 256L * 20 + 65536L * 30);
  EXPECT_EQ(s.palette()[3], (Rgb6{10, 20, 30}));
  s.setPaletteEntry(16, 0);
  s.setPaletteEntry(-1, 0);
  s.setPaletteEntry(2, 255);  // components above 63 are clamped
  EXPECT_EQ(s.palette()[2], (Rgb6{63, 0, 0}));
  s.resetPalette();
  EXPECT_EQ(s.palette(), Screen::defaultPalette());
}

TEST(ScreenPalette, ColoursAreMaskedToFourBits) {
  Screen s;
  s.setPixel(1, 1, 17);
  s.setPixel(2, 1, -1);
  s.setTextColour(30);
  EXPECT_EQ(s.at(1, 1), 1);
  EXPECT_EQ(s.at(2, 1), 15);
  EXPECT_EQ(s.textColour(), 14);
}

TEST(ScreenPalette, RevisionCountsChangesOfPixelsAndPalette) {
  Screen s;
  auto r = s.revision();
  s.setPixel(3, 3, 5);
  EXPECT_GT(s.revision(), r);
  r = s.revision();
  s.setPaletteEntry(5, 63);
  EXPECT_GT(s.revision(), r);
  r = s.revision();
  s.printText("a", false);
  EXPECT_GT(s.revision(), r);
}

}  // namespace
}  // namespace fraktalas
