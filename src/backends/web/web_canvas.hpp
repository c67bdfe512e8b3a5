// The page's canvas (#canvas, 640x480) showing the screen: the palette applied, the pointer drawn
// over it, and only what changed since the last time copied onto it. Tells the page its first
// frame (Module.onFirstFrame). No emscripten type appears in this header.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/window/shown_picture.hpp"
#include "backends/window/window_view.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

class WebCanvas {
 public:
  explicit WebCanvas(const Screen& screen) : screen_(screen) {}

  // The screen with the pointer at pointer (none: not drawn).
  void show(std::optional<view::Point> pointer);

 private:
  const Screen& screen_;
  ShownPicture shown_;
  std::vector<std::uint32_t> pixels_ =
      std::vector<std::uint32_t>(Screen::width * Screen::height);  // RGBA
};

}  // namespace fraktalas
