// What the window shows of the picture, so that a frame draws again only what has changed: the
// rows and columns of changed pixels, where the pointer was and is, or everything when the
// palette changed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "backends/window/window_view.hpp"
#include "platform/screen.hpp"

namespace fraktalas {

class ShownPicture {
 public:
  static constexpr int bandHeight = 16;

  // The rectangles of the picture to draw again so that the window shows the screen with the
  // pointer at pointer (none when that is shown already); from then on they count as shown.
  // everything: the whole picture (a new, resized or uncovered window).
  std::vector<view::Rect> update(const Screen& screen, std::optional<view::Point> pointer,
                                 bool everything);
  // Whether what counts as shown is a blank screen: every pixel of colour 0 and no pointer.
  bool blank() const;

 private:
  struct Span {
    int first = Screen::width, last = -1;  // empty while first > last
    void add(int a, int b) {
      first = std::min(first, a);
      last = std::max(last, b);
    }
  };

  void addPointer(std::array<Span, Screen::height>& rows, std::optional<view::Point> at) const;

  std::array<std::uint8_t, Screen::width * Screen::height> pixels_{};
  std::array<Rgb6, 16> palette_{};
  std::optional<view::Point> pointer_;
  bool valid_ = false;
};

}  // namespace fraktalas
