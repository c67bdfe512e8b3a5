// The page's canvas (#canvas) showing the screen: the palette applied, the pointer drawn over it,
// each picture pixel as a square of the canvas's backing factor (its width over 640, which the
// page's layout sets), and only what changed since the last time copied onto it, in one put.
// Tells the page its first frame (Module.onFirstFrame). No emscripten type appears in this header.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "backends/window/shown_picture.hpp"
#include "backends/window/window_view.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

class WebCanvas {
 public:
  explicit WebCanvas(const Screen& screen);
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // The screen with the pointer at pointer (none: not drawn).
  void show(std::optional<view::Point> pointer);
  // The whole picture again, at the factor the canvas has now (a new factor clears it).
  void repaint();

 private:
  // Up to this many runs of changed pixels are filled on the canvas rather than put.
  static constexpr std::size_t maxRuns = 256;

  void addRuns(std::span<const std::uint32_t> shown, std::span<const std::uint32_t> composed, int x,
               int y);
  void takeFactor(int factor);
  void widen(const view::Rect& r);
  void put(const std::vector<view::Rect>& changes, bool fill);

  const Screen& screen_;
  ShownPicture shown_;
  std::vector<std::uint32_t> pixels_ =
      std::vector<std::uint32_t>(Screen::width * Screen::height);  // RGBA
  int factor_ = 0;                      // the backing factor that backing_ is made for
  std::vector<std::uint32_t> backing_;  // the picture at factor_ > 1, as the canvas holds it
  std::vector<std::int32_t> putRects_;  // the changed rectangles of a put, in canvas pixels
  std::vector<std::int32_t> runs_;      // the changed runs of a turn: x, y, width, RGBA
  std::vector<std::uint32_t> row_ = std::vector<std::uint32_t>(Screen::width);  // a row as composed
};

}  // namespace fraktalas
