/*
 * Writes the screen as an RGB PNG file, turning each pixel's palette index into three bytes and
 * handing the whole picture to libpng.
 */
#include "platform/png_writer.hpp"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace fraktalas {

namespace {

// 6-bit component to 8 bits, rounded (no halves occur).
png_byte eightBit(std::uint8_t component) { return static_cast<png_byte>((component * 255 + 31) / 63); }

}  // namespace

void writePng(const Screen& screen, const std::string& path) {
  std::vector<png_byte> rgb;
  rgb.reserve(static_cast<std::size_t>(Screen::width) * Screen::height * 3);
  const auto& palette = screen.palette();
  for (std::uint8_t pixel : screen.pixels()) {
    // The mask keeps the index within the 16 palette entries.
    const Rgb6& colour = palette[pixel & 15];
    rgb.push_back(eightBit(colour.red));
    rgb.push_back(eightBit(colour.green));
    rgb.push_back(eightBit(colour.blue));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Screen::width;
  image.height = Screen::height;
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 means rows packed without padding, as filled above; a result of 0 is
  // failure, reported with libpng's own message.
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    std::string reason = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot write " + path + ": " + reason);
  }
  png_image_free(&image);
}

}  // namespace fraktalas
