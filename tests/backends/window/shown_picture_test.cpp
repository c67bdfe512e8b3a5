/*
 * Checks which rectangles must be redrawn when the screen, the pointer or the palette changes.
 * Each update compares its input with what the previous one took as shown, so the calls within a
 * test build on each other; a true last argument redraws everything. The fixture makes one such
 * full update first, so that its tests start from a known picture.
 */
#include "backends/window/shown_picture.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace fraktalas {
namespace view {
// Lives in Rect's own namespace because gtest finds it by argument-dependent lookup; {5, 3, 596,
// 5} prints as 596x5+5+3.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.w << "x" << r.h << "+" << r.x << "+" << r.y;
}
}  // namespace view
namespace {

using view::Point;
using view::Rect;

const Rect whole{0, 0, Screen::width, Screen::height};

class ShownPictureTest : public ::testing::Test {
 protected:
  ShownPictureTest() {
    screen.setGraphicsMode();
    shown.update(screen, std::nullopt, true);
  }
  Screen screen;
  ShownPicture shown;
};

TEST_F(ShownPictureTest, NothingChangedDrawsNothing) {
  EXPECT_TRUE(shown.update(screen, std::nullopt, false).empty());
  EXPECT_EQ(shown.update(screen, std::nullopt, true), std::vector<Rect>{whole});
}

TEST_F(ShownPictureTest, ChangedPixelsAreCoveredBandByBand) {
  screen.setPixel(5, 3, 1);
  screen.setPixel(600, 7, 2);
  screen.setPixel(639, 479, 3);
  screen.setPixel(100, 16, 4);
  // The expected values fit bands of 16 rows. Rows 3 and 7 share the first, so one rectangle spans
  // x 5 to 600 (596 wide) and y 3 to 7; row 16 opens the next band.
  EXPECT_EQ(shown.update(screen, std::nullopt, false),
            (std::vector<Rect>{{5, 3, 596, 5}, {100, 16, 1, 1}, {639, 479, 1, 1}}));
  EXPECT_TRUE(shown.update(screen, std::nullopt, false).empty()) << "taken as shown";
  screen.setPixel(5, 3, 1);  // the same colour again
  EXPECT_TRUE(shown.update(screen, std::nullopt, false).empty());
}

TEST_F(ShownPictureTest, APointerThatMovesOrHidesRedrawsWhereItWasAndIs) {
  EXPECT_EQ(shown.update(screen, Point{20, 40}, false),
            (std::vector<Rect>{{20, 40, 10, 8}, {20, 48, 10, 8}}));
  EXPECT_TRUE(shown.update(screen, Point{20, 40}, false).empty());
  // The old and new arrow together span x 20 to 31 and y 40 to 56, split at row 48 into 8 and 9
  // rows.
  EXPECT_EQ(shown.update(screen, Point{22, 41}, false),
            (std::vector<Rect>{{20, 40, 12, 8}, {20, 48, 12, 9}}));
  EXPECT_EQ(shown.update(screen, std::nullopt, false),
            (std::vector<Rect>{{22, 41, 10, 7}, {22, 48, 10, 9}}));
  EXPECT_EQ(shown.update(screen, Point{635, 475}, false), (std::vector<Rect>{{635, 475, 5, 5}}))
      << "clipped at the corner";
}

TEST_F(ShownPictureTest, APaletteChangeRedrawsEverything) {
  screen.setPaletteEntry(1, 63);
  EXPECT_EQ(shown.update(screen, std::nullopt, false), std::vector<Rect>{whole});
  EXPECT_TRUE(shown.update(screen, std::nullopt, false).empty());
}

TEST(ShownPicture, IsBlankWhileItShowsOnlyColourZeroAndNoPointer) {
  Screen screen;
  screen.setGraphicsMode();
  ShownPicture shown;
  EXPECT_FALSE(shown.blank()) << "nothing shown yet";
  shown.update(screen, std::nullopt, true);
  EXPECT_TRUE(shown.blank());
  shown.update(screen, Point{0, 0}, false);
  EXPECT_FALSE(shown.blank()) << "the pointer";
  shown.update(screen, std::nullopt, false);
  // blank() speaks of the last update, not of the screen, so this pixel counts only after the next
  // one.
  screen.setPixel(639, 479, 1);
  EXPECT_TRUE(shown.blank()) << "not shown yet";
  shown.update(screen, std::nullopt, false);
  EXPECT_FALSE(shown.blank());
  screen.setPixel(639, 479, 0);
  shown.update(screen, std::nullopt, false);
  EXPECT_TRUE(shown.blank()) << "cleared again";
}

}  // namespace
}  // namespace fraktalas
