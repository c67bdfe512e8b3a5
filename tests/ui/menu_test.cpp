/*
 * Plays scripted mouse and key input against the drop-down menu and checks the command it returns
 * and the pixels it leaves. chooseFromMenu starts from the buttons and key that an earlier input
 * pass ended with, and takes further input from the script only when those call for it. The other
 * tests cover a call with no input at all and the look of the open menu.
 */
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include "support/test_program.hpp"

namespace fraktalas {
namespace {

struct MenuCase {
  const char* name;
  float buttons;  // as the vector-input pass ended
  const char* key;
  const char* script;
  // "meniu" means that the menu opened but the next input chose no item, which a caller must tell
  // apart from the empty string.
  const char* chosen;  // "" when the menu stayed closed
};

// With a button down at the start, the place of the release decides, not that of the press. The
// frame's own pixels count as outside, so x 500 misses and x 501 hits. Item hot keys and item
// places have no effect until the menu is open.
const MenuCase menuCases[] = {
    {"released on the left frame", 1, "", "move 500 55\nup", ""},
    {"released on the right frame", 1, "", "move 580 55\nup", ""},
    {"released on the top frame", 1, "", "move 540 46\nup", ""},
    {"released on the bottom frame", 1, "", "move 540 64\nup", ""},
    {"released just inside", 1, "", "move 501 47\nup\nkey Esc", "meniu"},
    {"pressed inside, released outside", 1, "", "down\nmove 540 55\nmove 540 100\nup", ""},
    {"pressed elsewhere, released inside", 1, "", "down\nmove 540 55\nup\nkey Esc", "meniu"},
    {"right button on Meniu", 2, "", "down right\nmove 540 55\nup\nmove 300 300\ndown\nup",
     "meniu"},
    {"click on an item's place, menu closed", 1, "", "move 540 150\nup", ""},
    {"hot key i, menu closed", 0, "i", "wait 1", ""},
    {"hot key v, menu closed", 0, "v", "wait 1", ""},
    {"hot key b, menu closed", 0, "b", "wait 1", ""},
    {"key m then V", 0, "m", "wait 1\nkey V", "vykdk"},
    {"key M then y", 0, "M", "move 100 100\nkey y", "taisy"},
    {"key m then d", 0, "m", "wait 1\nkey d", "defai"},
    {"key m then a", 0, "m", "wait 1\nkey A", "apiep"},
    {"key m then i", 0, "m", "wait 1\nkey i", "isnau"},
    {"key m then t", 0, "m", "wait 1\nkey t", "t    "},
    {"key m then n", 0, "m", "wait 1\nkey n", "meniu"},
    {"key m then Esc", 0, "m", "wait 1\nkey Esc", "meniu"},
    {"key m then an arrow key", 0, "m", "wait 1\nkey Up", "meniu"},
    {"open, click on Meniu", 0, "m", "move 540 55\ndown\nup", "meniu"},
    {"open, click on empty screen", 0, "m", "move 300 300\ndown\nup", "meniu"},
    {"open, click inside Baigti", 0, "m", "move 501 239\ndown\nup", "baigt"},
    {"open, click on Baigti's frame", 0, "m", "move 580 240\ndown\nup", "meniu"},
    {"open, press on Vykdyk released on Apie", 0, "m", "move 540 150\ndown\nmove 540 180\nup",
     "apiep"},
};

TEST(Menu, OnlyMeniuOpensItAndOneInputChooses) {
  for (const MenuCase& c : menuCases) {
    SCOPED_TRACE(c.name);
    testing::TestProgram t(std::string(c.script) + "\nwait 1");
    drawMenuPanel(*t);
    const auto panel = t.screen.pixels();
    float buttons = c.buttons;
    std::string key = c.key;
    std::string chosen = "unset";
    // A menu that asked for more input than its script holds would end the run, and the exit code
    // would fail this check.
    ASSERT_FALSE(t.run([&] { chosen = chooseFromMenu(*t, buttons, key); }).has_value());
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(t.screen.pixels(), panel);  // items cleared, the Meniu button untouched
  }
}

TEST(Menu, NoInputTakesNoReading) {
  testing::TestProgram t;  // any reading would end the run
  drawMenuPanel(*t);
  float buttons = 0;
  std::string key;
  std::string chosen = "unset";
  EXPECT_FALSE(t.run([&] { chosen = chooseFromMenu(*t, buttons, key); }).has_value());
  EXPECT_EQ(chosen, "");
}

TEST(Menu, OpenMenuShowsSixItemsUnderTheButton) {
  testing::TestProgram t;
  drawMenuPanel(*t);
  drawDropDownMenu(*t);
  // Each item is 18 pixels high and starts 32 below the one before; the last, at 238, ends at 256.
  for (int top : {78, 110, 142, 174, 206, 238}) {
    EXPECT_EQ(t.screen.at(500, top), 11) << top;
    EXPECT_EQ(t.screen.at(580, top + 18), 11) << top;
  }
  // The expected label is printed on a screen of its own: nine letters from column 64, with the
  // hot y printed again in colour 9 at column 68. Text row 14 covers y 208 to 223.
  Screen label;
  label.setTextColour(7);
  label.printAt(14, 64, "Taisykles");
  label.setTextColour(9);
  label.printAt(14, 68, "y");
  for (int y = 13 * 16; y < 14 * 16; ++y) {
    for (int x = 63 * 8; x < 72 * 8; ++x)
      ASSERT_EQ(t.screen.at(x, y), label.at(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace fraktalas
