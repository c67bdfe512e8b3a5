// Looking at whole screens in scenario tests: text in the cells, the editor as rebuilt, the
// arrows of vectors, screens compared outside the places that change by themselves, and the
// closing wipe's end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/program_state.hpp"
#include "platform/screen.hpp"

namespace fraktalas::testing {

// Fills the screen with stripes of every colour, so that a restored area shows any pixel it lost.
inline void paintPattern(Screen& screen) {
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x) screen.setPixel(x, y, (x / 3 + y / 5) % 16);
}

// True when the cells from (row, column) on show text: every pixel of a glyph is ink and no
// other pixel of the cells is.
inline bool showsText(
    const Screen& screen, int row, int column, std::string_view text,
    const std::function<bool(int)>& isInk = [](int colour) { return colour != 0; }) {
  Screen glyphs;
  glyphs.printAt(row, column, text);
  const int top = (row - 1) * Screen::cellHeight;
  const int left = (column - 1) * Screen::cellWidth;
  for (int y = top; y < top + Screen::cellHeight; ++y) {
    for (int x = left; x < left + static_cast<int>(text.size()) * Screen::cellWidth; ++x) {
      if ((glyphs.at(x, y) != 0) != isInk(screen.at(x, y))) return false;
    }
  }
  return true;
}

// The share of the glyphs' pixels in the cells from (row, column) on that have the colour: where
// other drawing may cross the text.
inline double glyphShareInColour(const Screen& screen, int row, int column, std::string_view text,
                                 int colour) {
  Screen glyphs;
  glyphs.printAt(row, column, text);
  int glyphPixels = 0, inColour = 0;
  for (int y = (row - 1) * Screen::cellHeight; y < row * Screen::cellHeight; ++y) {
    for (int x = (column - 1) * Screen::cellWidth;
         x < (column - 1 + static_cast<int>(text.size())) * Screen::cellWidth; ++x) {
      if (glyphs.at(x, y) == 0) continue;
      ++glyphPixels;
      inColour += screen.at(x, y) == colour;
    }
  }
  return glyphPixels == 0 ? 0 : static_cast<double>(inColour) / glyphPixels;
}

// The row (1..30) on which the text stands at column 1, or 0.
inline int rowShowing(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= Screen::textRows; ++row)
    if (showsText(screen, row, 1, text)) return row;
  return 0;
}

inline bool midpointsInColour(const Screen& screen, const VectorRec& v, int colour) {
  return screen.at(static_cast<int>((v.x1 + v.x2) / 2), static_cast<int>((v.y1 + v.y2) / 2)) ==
         colour;
}

inline bool menuClosed(const Screen& screen) {
  for (int y = 78; y <= 256; ++y)
    for (int x = 500; x <= 580; ++x)
      if (screen.at(x, y) != 0) return false;
  return true;
}

// The element editor's screen: the "Meniu" button, the framed field, the grid lines, the menu
// closed and the shafts of the element's arrows (blue at their middles).
inline ::testing::AssertionResult showsElementEditor(const Screen& screen,
                                                     const ProgramState& state) {
  if (!showsText(screen, 4, 65, "Meniu") || screen.at(500, 46) != 11)
    return ::testing::AssertionFailure() << "no Meniu";
  if (screen.at(10, 10) != 15 || screen.at(450, 450) != 8)
    return ::testing::AssertionFailure() << "no frame";
  if (screen.at(30, 440) != 8 || screen.at(440, 30) != 8)
    return ::testing::AssertionFailure() << "no grid";
  if (!menuClosed(screen)) return ::testing::AssertionFailure() << "menu open";
  for (int i = 1; i <= state.elementCount; ++i)
    if (!midpointsInColour(screen, state.element[i], 1))
      return ::testing::AssertionFailure() << "no arrow " << i;
  return ::testing::AssertionSuccess();
}

// Screens equal outside the rectangle (left, top)-(right, bottom), corners included.
inline bool sameOutside(const Screen& a, const Screen& b, int left, int top, int right,
                        int bottom) {
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x < Screen::width; ++x)
      if ((x < left || x > right || y < top || y > bottom) && a.at(x, y) != b.at(x, y))
        return false;
  return true;
}

// Screens equal but for the clock's cells (row 28, columns 65..72), which the editor refreshes
// while it waits.
inline bool sameButTheClock(const Screen& a, const Screen& b) {
  return sameOutside(a, b, 64 * Screen::cellWidth, 27 * Screen::cellHeight,
                     72 * Screen::cellWidth - 1, 28 * Screen::cellHeight - 1);
}

// The closing wipe's squares leave x 0..630 black; the columns right of them keep what they showed.
inline bool wipedBlack(const Screen& screen) {
  for (int y = 0; y < Screen::height; ++y)
    for (int x = 0; x <= 630; ++x)
      if (screen.at(x, y) != 0) return false;
  return true;
}

inline bool columnsKept(const Screen& screen, const Screen& before, int fromX) {
  return sameOutside(screen, before, 0, 0, fromX - 1, Screen::height - 1);
}

}  // namespace fraktalas::testing
