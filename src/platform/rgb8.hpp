// The colours that are shown: a 6-bit palette component as 8 bits, the same for the window, the
// screenshots and the exported pictures.
#pragma once

#include <cstdint>

#include "platform/screen.hpp"

namespace fraktalas {

struct Rgb8 {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb8&) const = default;
};

// round(c x 255 / 63).
constexpr std::uint8_t expandComponent(std::uint8_t c) {
  return static_cast<std::uint8_t>((c * 255 + 31) / 63);
}
constexpr Rgb8 expand(const Rgb6& c) {
  return {expandComponent(c.red), expandComponent(c.green), expandComponent(c.blue)};
}

}  // namespace fraktalas
