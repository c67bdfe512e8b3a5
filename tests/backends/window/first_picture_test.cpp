/*
 * Checks when a frame may be shown: at once when there is a picture or a pointer, otherwise after
 * a wait of 100 ms, and from then on regardless.
 */
#include "backends/window/first_picture.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace fraktalas {
namespace {

TEST(FirstPicture, ABlankScreenIsNotShownUntilThePictureOrTheWaitsEnd) {
  auto screen = std::make_unique<Screen>();
  screen->setGraphicsMode();
  FirstPicture first(1000);
  EXPECT_FALSE(first.shows(*screen, false, 1000));
  EXPECT_FALSE(first.shows(*screen, false, 1099));
  // 1050 lies inside the wait, so only the pointer can turn the answer.
  EXPECT_TRUE(first.shows(*screen, true, 1050)) << "the pointer is a picture";
  EXPECT_TRUE(first.shows(*screen, false, 1060)) << "from then on every frame";

  FirstPicture drawn(1000);
  screen->setPixel(3, 4, 1);
  EXPECT_TRUE(drawn.shows(*screen, false, 1001));
  screen->clearScreen();
  EXPECT_TRUE(drawn.shows(*screen, false, 1002)) << "a blank screen after the first picture";

  // The screen is blank again here, so only the time decides: 1100 - 1000 reaches the limit.
  FirstPicture slow(1000);
  EXPECT_TRUE(slow.shows(*screen, false, 1100)) << "the wait is over: shown blank";
}

}  // namespace
}  // namespace fraktalas
