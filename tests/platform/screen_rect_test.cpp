/*
 * Saves rectangles of a Screen into byte buffers and puts them back elsewhere, plainly or combined
 * with what is there. rectBytes gives the buffer size, saveRect fills the buffer with a header and
 * the pixels, and putRect reads the size from that header. Requests that cannot be met in full
 * return false and change no pixel.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/screen.hpp"

namespace fraktalas {
namespace {

TEST(ScreenRect, SizeHasHeaderAndWholeBytesPerRow) {
  EXPECT_EQ(Screen::rectBytes(1, 1), 5u);
  // Two pixels share a byte and each row is rounded up to whole bytes: 3 pixels need 2, so two
  // rows take 4 after the header of 4.
  EXPECT_EQ(Screen::rectBytes(3, 2), 4u + 2 * 2);
  EXPECT_EQ(Screen::rectBytes(226, 76), 4u + 113 * 76);
  EXPECT_EQ(Screen::rectBytes(0, 5), 0u);
}

TEST(ScreenRect, SavedImageComesBackAnywhere) {
  Screen s;
  for (int y = 20; y <= 24; ++y) {
    for (int x = 10; x <= 16; ++x) s.setPixel(x, y, (x * 3 + y) & 15);
  }
  std::vector<std::byte> buffer(Screen::rectBytes(7, 5));
  ASSERT_TRUE(s.saveRect(16, 24, 10, 20, buffer));             // corners in either order
  // 633 + 7 = 640 and 475 + 5 = 480, so the image just fits; one pixel further would be refused.
  ASSERT_TRUE(s.putRect(633, 475, buffer, PutMode::replace));  // flush with the bottom right
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) EXPECT_EQ(s.at(633 + x, 475 + y), s.at(10 + x, 20 + y));
  }
}

TEST(ScreenRect, ModesCombineColourNumbers) {
  struct Case {
    PutMode mode;
    int expected;
  };
  const int under = 0b1010, image = 0b0110;
  for (auto [mode, expected] : {Case{PutMode::replace, image},
                                {PutMode::invertedReplace, 0b1001},
                                {PutMode::andMode, 0b0010},
                                {PutMode::orMode, 0b1110},
                                {PutMode::xorMode, 0b1100}}) {
    Screen s;
    s.fillBox(0, 0, 2, 0, image);
    std::vector<std::byte> buffer(Screen::rectBytes(3, 1));
    ASSERT_TRUE(s.saveRect(0, 0, 2, 0, buffer));
    s.fillBox(100, 100, 103, 101, under);
    ASSERT_TRUE(s.putRect(100, 100, buffer, mode));
    for (int x = 100; x <= 102; ++x) EXPECT_EQ(s.at(x, 100), expected) << static_cast<int>(mode);
    // Three pixels occupy two bytes, and the spare half of the second must not reach the fourth
    // pixel.
    EXPECT_EQ(s.at(103, 100), under);
    EXPECT_EQ(s.at(100, 101), under);
  }
}

TEST(ScreenRect, InvalidRequestsDoNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Screen s;
  s.fillBox(0, 0, 639, 479, 3);
  std::vector<std::byte> buffer(Screen::rectBytes(10, 10));
  EXPECT_FALSE(s.saveRect(-1, 0, 8, 9, buffer));
  EXPECT_FALSE(s.saveRect(630, 470, 640, 479, buffer));
  // 11 by 10 pixels need 4 + 6 * 10 = 64 bytes, but the buffer for 10 by 10 has only 54.
  EXPECT_FALSE(s.saveRect(0, 0, 10, 9, buffer));  // too big for the buffer
  EXPECT_FALSE(s.saveRect(nan, 0, 9, 9, buffer));
  ASSERT_TRUE(s.saveRect(0, 0, 9, 9, buffer));
  const auto before = s.pixels();
  // The saved image is 10 wide, so 631 is one column too far right, as 471 is one row too low.
  EXPECT_FALSE(s.putRect(631, 0, buffer, PutMode::xorMode));
  EXPECT_FALSE(s.putRect(0, 471, buffer, PutMode::xorMode));
  EXPECT_FALSE(s.putRect(-1, 0, buffer, PutMode::xorMode));
  EXPECT_FALSE(s.putRect(nan, 0, buffer, PutMode::xorMode));
  EXPECT_FALSE(s.putRect(0, 0, std::span(buffer).first(20), PutMode::xorMode));  // truncated
  std::vector<std::byte> empty(Screen::rectBytes(10, 10));  // width and height 0
  EXPECT_FALSE(s.putRect(0, 0, empty, PutMode::xorMode));
  EXPECT_EQ(s.pixels(), before);
}

}  // namespace
}  // namespace fraktalas
