/*
 * Checks the table that ties a menu button's rectangle to a five-character command code and a hot
 * key. One test lets drawMenuPanel fill the table and compares the first nine entries, one calls
 * setButton directly for rounding, text fitting and refused values, and one looks commands up by
 * key and by pointer. The panel has to be drawn before a lookup, since the lookup reads what that
 * drawing stored.
 */
#include "ui/button_table.hpp"

#include <gtest/gtest.h>

#include "support/test_program.hpp"
#include "ui/menu.hpp"

namespace fraktalas {
namespace {

TEST(ButtonTable, MenuPanelFillsEveryEntry) {
  struct Row {
    int x1, y1, x2, y2;
    const char* code;
    char hotKey;
  };
  // The index is the table slot, not the order on the screen: slot 5 (baigt) lies at y 238, below
  // slots 7 and 8.
  const Row expected[9] = {{0, 0, 0, 0, "     ", ' '},         {500, 46, 580, 64, "meniu", 'm'},
                           {500, 78, 580, 96, "isnau", 'i'},   {500, 110, 580, 128, "defai", 'd'},
                           {500, 142, 580, 160, "vykdk", 'v'}, {500, 238, 580, 256, "baigt", 'b'},
                           {230, 220, 270, 238, "t    ", 't'}, {500, 174, 580, 192, "apiep", 'a'},
                           {500, 206, 580, 224, "taisy", 'y'}};
  testing::TestProgram t;
  drawMenuPanel(*t);
  for (int i = 0; i < 9; ++i) {
    const ButtonRec& b = t->buttonTable[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.x1, expected[i].x1) << i;
    EXPECT_EQ(b.y1, expected[i].y1) << i;
    EXPECT_EQ(b.x2, expected[i].x2) << i;
    EXPECT_EQ(b.y2, expected[i].y2) << i;
    EXPECT_EQ(b.codeText(), expected[i].code) << i;
    EXPECT_EQ(b.hotKey, expected[i].hotKey) << i;
  }
}

TEST(ButtonTable, SetButtonRoundsHalfToEvenAndFitsTheTexts) {
  ButtonTable table;
  // Halves go to the even neighbour: 46.5 gives 46, but 579.5 gives 580.
  setButton(table, 500.5f, 46.5f, 579.5f, 63.4f, "abcdefg", "Qx", 3);
  EXPECT_EQ(table[3].x1, 500);
  EXPECT_EQ(table[3].y1, 46);
  EXPECT_EQ(table[3].x2, 580);
  EXPECT_EQ(table[3].y2, 63);
  EXPECT_EQ(table[3].codeText(), "abcde");
  EXPECT_EQ(table[3].hotKey, 'Q');
  const int last = static_cast<int>(table.size()) - 1;
  setButton(table, 0, 0, 1, 1, "", "", last);
  EXPECT_EQ(table[static_cast<std::size_t>(last)].codeText(), "     ");
  EXPECT_THROW(setButton(table, 0, 0, 1, 1, "x", "x", last + 1), std::out_of_range);
  EXPECT_THROW(setButton(table, 1e6f, 0, 1, 1, "x", "x", 1), std::out_of_range);
}

TEST(ButtonTable, LookUpByHotKeyThenByStrictRectangle) {
  testing::TestProgram t;
  drawMenuPanel(*t);
  struct Case {
    float x, y;
    const char* key;
    const char* code;
  };
  // A key outranks the pointer: at (540, 55), inside Meniu, y gives taisy, and Esc, which matches
  // nothing, leaves "old" rather than falling back to meniu.
  const Case cases[] = {
      {0, 0, "V", "vykdk"},     {0, 0, "v", "vykdk"},      {540, 55, "y", "taisy"},
      {0, 0, "t", "t    "},     {0, 0, "T", "t    "},      {0, 0, "n", "old"},
      {540, 55, "\x1b", "old"}, {0, 0, "up-arrow", "old"}, {540, 55, "mm", "old"},
      {501, 47, "", "meniu"},   {579, 63, "", "meniu"},    {500, 55, "", "old"},
      {580, 55, "", "old"},     {540, 46, "", "old"},      {540, 64, "", "old"},
      {540, 70, "", "old"},     {501, 239, "", "baigt"},   {579, 255, "", "baigt"},
      {240, 230, "", "t    "},  {230, 230, "", "old"},     {540, 183, "", "apiep"},
      {300, 300, "", "old"},
  };
  for (const Case& c : cases) {
    std::string code = "old";
    // This key text begins with a NUL, so its length must be given; made from a plain C string it
    // would be empty and the pointer would decide.
    const std::string key =
        c.key == std::string("up-arrow") ? std::string("\0H", 2) : std::string(c.key);
    lookUpCommand(t->buttonTable, c.x, c.y, key, code);
    EXPECT_EQ(code, c.code) << c.x << "," << c.y << " key '" << c.key << "'";
  }
}

}  // namespace
}  // namespace fraktalas
