/*
 * Finds which rectangles of the picture differ from the copy last handed out. The update compares
 * pixels row by row into one column span each, adds the old and new pointer places, and joins the
 * spans band by band. The copy, palette and pointer it keeps are brought up to date on the way, so
 * the caller must draw every rectangle returned.
 */
#include "backends/window/shown_picture.hpp"

#include <algorithm>
#include <cstring>

namespace fraktalas {

std::vector<view::Rect> ShownPicture::update(const Screen& screen,
                                             std::optional<view::Point> pointer, bool everything) {
  const auto& pixels = screen.pixels();
  if (everything || !valid_ || screen.palette() != palette_) {
    pixels_ = pixels;
    palette_ = screen.palette();
    pointer_ = pointer;
    valid_ = true;
    return {{0, 0, Screen::width, Screen::height}};
  }

  std::array<Span, Screen::height> rows{};
  for (int y = 0; y < Screen::height; ++y) {
    std::size_t start = static_cast<std::size_t>(y) * Screen::width;
    const std::uint8_t* now = pixels.data() + start;
    std::uint8_t* shown = pixels_.data() + start;
    if (std::memcmp(now, shown, Screen::width) == 0) continue;
    // memcmp found a difference, so both scans stop inside the row.
    int first = 0, last = Screen::width - 1;
    while (now[first] == shown[first]) ++first;
    while (now[last] == shown[last]) --last;
    rows[static_cast<std::size_t>(y)].add(first, last);
    std::memcpy(shown, now, Screen::width);
  }
  if (pointer != pointer_) {
    // The old place is drawn again to erase the arrow, the new one to show it.
    addPointer(rows, pointer_);
    addPointer(rows, pointer);
    pointer_ = pointer;
  }

  std::vector<view::Rect> changes;
  for (int top = 0; top < Screen::height; top += bandHeight) {
    Span across;
    int firstRow = -1, lastRow = -1;
    for (int y = top; y < top + bandHeight; ++y) {
      const Span& row = rows[static_cast<std::size_t>(y)];
      if (row.first > row.last) continue;
      across.add(row.first, row.last);
      if (firstRow < 0) firstRow = y;
      lastRow = y;
    }
    if (firstRow >= 0) {
      // Columns 10 to 20 changed in row 3 and 100 to 110 in row 7 give one rectangle: x 10, y 3,
      // 101 wide, 5 high.
      changes.push_back(
          {across.first, firstRow, across.last - across.first + 1, lastRow - firstRow + 1});
    }
  }
  return changes;
}

bool ShownPicture::blank() const {
  return valid_ && !pointer_ &&
         std::all_of(pixels_.begin(), pixels_.end(), [](std::uint8_t p) { return p == 0; });
}

void ShownPicture::addPointer(std::array<Span, Screen::height>& rows,
                              std::optional<view::Point> at) const {
  if (!at) return;
  // An arrow hanging over an edge marks only its visible part, one wholly outside marks nothing.
  int left = std::max(0, at->x),
      right = std::min(Screen::width - 1, at->x + view::pointerWidth - 1);
  if (left > right) return;
  for (int y = std::max(0, at->y); y < std::min(Screen::height, at->y + view::pointerHeight); ++y) {
    rows[static_cast<std::size_t>(y)].add(left, right);
  }
}

}  // namespace fraktalas
