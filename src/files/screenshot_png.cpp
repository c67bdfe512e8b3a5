/*
 * Expands the screen's palette indices to RGB bytes in memory, then lets libpng encode them into
 * the stream that writeFileWhole hands to the callback. A failure leaves the callback as a
 * FileWriteError.
 */
#include "files/screenshot_png.hpp"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_writer.hpp"
#include "platform/message_text.hpp"
#include "platform/rgb8.hpp"

namespace fraktalas {

void writePng(const Screen& screen, const std::string& path) {
  std::vector<png_byte> rgb;
  rgb.reserve(static_cast<std::size_t>(Screen::width) * Screen::height * 3);
  const auto& palette = screen.palette();
  for (std::uint8_t pixel : screen.pixels()) {
    // The mask keeps the index within 0 to 15, whatever the upper bits of the pixel hold.
    const Rgb8 colour = expand(palette[pixel & 15]);
    rgb.push_back(colour.red);
    rgb.push_back(colour.green);
    rgb.push_back(colour.blue);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Screen::width;
  image.height = Screen::height;
  image.format = PNG_FORMAT_RGB;
  writeFileWhole(path, [&](std::FILE* out) {
    // Cleared first, since calls that succeed need not reset errno and an older error could be
    // reported as the reason.
    errno = 0;
    // The row stride of 0 tells libpng that the rows follow each other without padding, as they
    // were filled above.
    if (png_image_write_to_stdio(&image, out, 0, rgb.data(), 0, nullptr) == 0) {
      // libpng says only "Write Error" when the stream failed; the stream knows why.
      const int error = errno;
      std::string reason = std::ferror(out) && error != 0 ? std::strerror(error) : image.message;
      png_image_free(&image);
      throw FileWriteError("cannot write " + escapedText(path) + ": " + reason);
    }
    png_image_free(&image);
  });
}

}  // namespace fraktalas
