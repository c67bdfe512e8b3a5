/*
 * Sets three pixels and a palette entry, writes the screen as a PNG and reads it back with libpng,
 * and checks that a failed write names its path.
 */
#include "files/screenshot_png.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fraktalas {
namespace {

TEST(PngWriter, WritesTheScreenInEightBitRgb) {
  Screen s;
  s.setPixel(0, 0, 6);
  s.setPixel(639, 479, 15);
  s.setPaletteEntry(3, 1 + 256L * 62 + 65536L * 32);
  // Red is in the low byte, green in the next and blue above it, each from 0 to 63: blue 32
  // becomes 32 * 255 / 63 = 129.5, rounded to 130.
  s.setPixel(10, 5, 3);
  const auto path = (std::filesystem::path(::testing::TempDir()) / "screen_png_test.png").string();
  writePng(s, path);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  // Chosen between the two libpng calls, this makes the second one convert to three bytes a pixel,
  // whatever the file stores.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
  std::filesystem::remove(path);
  auto pixel = [&](int x, int y) {
    const auto* p = &rgb[(static_cast<std::size_t>(y) * 640 + x) * 3];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(0, 0), (std::vector<int>{170, 85, 0}));
  EXPECT_EQ(pixel(639, 479), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(pixel(10, 5), (std::vector<int>{4, 251, 130}));  // 1, 62, 32 rounded to 8 bits
  EXPECT_EQ(pixel(1, 0), (std::vector<int>{0, 0, 0}));
}

TEST(PngWriter, UnwritablePathThrowsWithTheReason) {
  Screen s;
  try {
    writePng(s, "/nonexistent-folder/screen.png");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/screen.png"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace fraktalas
