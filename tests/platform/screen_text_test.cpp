/*
 * Prints text and numbers on a Screen and checks the painted cells and the text cursor. Rows run
 * from 1 to 30 and columns from 1 to 80, each cell being 8 by 16 pixels. cellShows compares a cell
 * with the glyph from the font, so these tests depend on the font only through glyphFor. The
 * cursor left by one print call is where the next begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/font.hpp"
#include "platform/screen.hpp"

namespace fraktalas {
namespace {

// True when the cell at (row, column) shows c in the given colour on colour 0.
bool cellShows(const Screen& s, int row, int column, char c, int colour) {
  const auto& glyph = font::glyphFor(static_cast<unsigned char>(c));
  for (int y = 0; y < Screen::cellHeight; ++y) {
    for (int x = 0; x < Screen::cellWidth; ++x) {
      // The highest bit of a glyph row is its leftmost pixel, so 0x80 shifted right by x picks
      // column x.
      const int expected = (glyph[y] & (0x80 >> x)) ? colour : 0;
      // Text positions count from 1 and pixels from 0: row 2, column 3 starts at pixel (16, 16).
      if (s.at((column - 1) * 8 + x, (row - 1) * 16 + y) != expected) return false;
    }
  }
  return true;
}

TEST(ScreenText, FontHasDistinctPrintableGlyphs) {
  int inked = 0;
  for (unsigned c = 33; c < 127; ++c) {
    for (auto row : font::glyphFor(static_cast<unsigned char>(c))) inked += row != 0;
  }
  // The range 33 to 126 holds 94 characters, so they must have more than four inked rows each on
  // average.
  EXPECT_GT(inked, 94 * 4);
  EXPECT_NE(font::glyphFor('A'), font::glyphFor('B'));
  EXPECT_EQ(font::glyphFor(' '), font::Glyph{});
  EXPECT_EQ(font::glyphFor(200), font::Glyph{});
}

TEST(ScreenText, EachCharacterPaintsItsWholeCell) {
  Screen s;
  // The filled background shows that the unlit pixels of a cell, and the whole of a space, are
  // painted with colour 0.
  s.fillBox(0, 0, 639, 479, 9);
  s.setTextColour(14);
  s.setTextCursor(2, 3);
  s.printText("A b", false);
  EXPECT_TRUE(cellShows(s, 2, 3, 'A', 14));
  EXPECT_TRUE(cellShows(s, 2, 4, ' ', 14));
  EXPECT_TRUE(cellShows(s, 2, 5, 'b', 14));
  EXPECT_EQ(s.at(15, 16), 9);  // left of the text
  EXPECT_EQ(s.at(40, 16), 9);  // right of it
  EXPECT_EQ(s.at(20, 15), 9);  // above it
  EXPECT_EQ(s.at(20, 32), 9);  // below it
  EXPECT_EQ(s.textRow(), 2);
  EXPECT_EQ(s.textColumn(), 6);
}

TEST(ScreenText, LineEndsAndWrapping) {
  struct Case {
    int column;
    std::string text;
    bool lineEnd;
    int row, nextColumn;
  };
  // Wrapping waits for the next character: 80 letters fill row 5 and leave the cursor at column
  // 80, so a line end then moves to row 6 and not 7. The 81st letter wraps to row 6 first, so its
  // line end reaches row 7.
  for (const auto& c : {Case{1, "abc", true, 6, 1},
                        {79, "abc", false, 6, 2},
                        {1, std::string(80, 'x'), false, 5, 80},
                        {1, std::string(80, 'x'), true, 6, 1},
                        {1, std::string(81, 'x'), true, 7, 1}}) {
    Screen s;
    s.setTextCursor(5, c.column);
    s.printText(c.text, c.lineEnd);
    EXPECT_EQ(s.textRow(), c.row) << c.text.size() << " from " << c.column;
    EXPECT_EQ(s.textColumn(), c.nextColumn) << c.text.size() << " from " << c.column;
  }
  Screen s;
  s.setTextCursor(1, 80);
  s.printText("yz", false);
  EXPECT_TRUE(cellShows(s, 1, 80, 'y', 15));
  EXPECT_TRUE(cellShows(s, 2, 1, 'z', 15));
}

TEST(ScreenText, LineEndOnTheLastRowScrollsOneTextRow) {
  for (bool byWrap : {false, true}) {
    Screen s;
    s.setPixel(5, 20, 12);     // text row 2
    s.setPixel(100, 470, 12);  // text row 30, away from the text
    s.setTextCursor(30, byWrap ? 80 : 1);
    s.printText(byWrap ? "pq" : "p", !byWrap);
    // Scrolling moves the picture up by one text row of 16 pixels, so the dot at y = 20 comes to 4
    // and its old place is black.
    EXPECT_EQ(s.at(5, 4), 12);
    EXPECT_EQ(s.at(5, 20), 0);
    EXPECT_EQ(s.textRow(), 30);
    if (byWrap) {
      EXPECT_TRUE(cellShows(s, 29, 80, 'p', 15));
      EXPECT_TRUE(cellShows(s, 30, 1, 'q', 15));
    } else {
      EXPECT_EQ(s.textColumn(), 1);
      EXPECT_TRUE(cellShows(s, 29, 1, 'p', 15));
      EXPECT_TRUE(cellShows(s, 30, 1, ' ', 15));  // the new bottom row is blank
      EXPECT_EQ(s.at(100, 454), 12);
    }
  }
}

TEST(ScreenText, NumbersHaveSignDigitsAndOneSpace) {
  struct Case {
    std::int16_t n;
    const char* text;
  };
  // Numbers from 0 up get a space where the minus sign would stand, and one space follows the
  // digits in both cases.
  for (auto [n, text] : {Case{3, " 3 "},
                         {12, " 12 "},
                         {0, " 0 "},
                         {-5, "-5 "},
                         {-32768, "-32768 "},
                         {32767, " 32767 "}}) {
    Screen printed, expected;
    printed.setTextCursor(4, 10);
    printed.printNumber(n);
    expected.setTextCursor(4, 10);
    expected.printText(text, true);
    EXPECT_EQ(printed.pixels(), expected.pixels()) << n;
    EXPECT_EQ(printed.textRow(), 5);
    EXPECT_EQ(printed.textColumn(), 1);
  }
}

TEST(ScreenText, CursorIsClampedAndResetByClearing) {
  Screen s;
  s.setTextCursor(0, 99);
  EXPECT_EQ(s.textRow(), 1);
  EXPECT_EQ(s.textColumn(), 80);
  s.setTextCursor(31, -4);
  EXPECT_EQ(s.textRow(), 30);
  EXPECT_EQ(s.textColumn(), 1);
  s.setTextColour(4);
  s.printText("x", false);
  s.clearScreen();
  EXPECT_EQ(s.textRow(), 1);
  EXPECT_EQ(s.textColumn(), 1);
  // Clearing resets the cursor but keeps the text colour; setGraphicsMode below restores the
  // colour 15 and the default palette too.
  EXPECT_EQ(s.textColour(), 4);
  for (auto p : s.pixels()) ASSERT_EQ(p, 0);
  s.setPaletteEntry(1, 0);
  s.setGraphicsMode();
  EXPECT_EQ(s.textColour(), 15);
  EXPECT_EQ(s.palette(), Screen::defaultPalette());
}

}  // namespace
}  // namespace fraktalas
