#include "ui/menu.hpp"

#include "core/command_dispatch.hpp"
#include "ui/button_table.hpp"

namespace fraktalas {

namespace {

constexpr int boxColour = 11;
constexpr float menuLeft = 500;
constexpr float menuRight = 580;

struct MenuItem {
  int row, column;
  const char* label;
  float top, bottom;
};

constexpr MenuItem menuItems[] = {
    {6, 64, "Is naujo", 78, 96},     {8, 65, "Pradzia", 110, 128}, {10, 65, "Vykdyk", 142, 160},
    {12, 65, "Apie...", 174, 192},   {14, 64, "Taisykles", 206, 224}, {16, 65, "Baigti", 238, 256},
};

struct HotLetter {
  int row, column;
  const char* letter;
};

constexpr HotLetter hotLetters[] = {
    {16, 65, "B"}, {12, 65, "A"}, {6, 64, "I"}, {10, 65, "V"}, {8, 68, "d"}, {14, 68, "y"},
};

void fillButtonTable(ButtonTable& table) {
  setButton(table, 500, 46, 580, 64, "meniu", "m", 1);
  setButton(table, 500, 78, 580, 96, "isnau", "i", 2);
  setButton(table, 500, 110, 580, 128, "defai", "d", 3);
  setButton(table, 500, 142, 580, 160, "vykdk", "v", 4);
  setButton(table, 500, 238, 580, 256, "baigt", "b", 5);
  setButton(table, 500, 174, 580, 192, "apiep", "a", 7);
  setButton(table, 500, 206, 580, 224, "taisy", "y", 8);
  setButton(table, 230, 220, 270, 238, "t", "t", 6);
}

}  // namespace

void drawMenuPanel(Program& program) {
  Screen& screen = program.screen;
  screen.setTextColour(15);
  screen.printAt(4, 65, "Meniu");
  screen.setTextColour(12);
  screen.printAt(4, 65, "M");
  screen.drawBox(menuLeft, 46, menuRight, 64, boxColour);
  fillButtonTable(program.buttonTable);
}

void drawDropDownMenu(Program& program) {
  Screen& screen = program.screen;
  screen.setTextColour(7);
  screen.drawBox(menuLeft, 46, menuRight, 64, boxColour);
  for (const MenuItem& item : menuItems) {
    screen.printAt(item.row, item.column, item.label);
    screen.drawBox(menuLeft, item.top, menuRight, item.bottom, boxColour);
  }
  screen.setTextColour(9);
  for (const HotLetter& hot : hotLetters) screen.printAt(hot.row, hot.column, hot.letter);
}

std::string chooseFromMenu(Program& program, float& buttons, std::string& key) {
  if (key.empty() && buttons == 0) return {};
  Services& services = program.services;
  float x = 0, y = 0;
  do {
    services.mouseShow();
    services.mouseStatus(buttons, x, y);
  } while (buttons != 0 && key.empty());
  std::string code;
  lookUpCommand(program.buttonTable, x, y, key, code);
  if (code != "meniu") return {};  // with the menu closed only its own button opens it
  services.mouseHide();
  drawDropDownMenu(program);
  services.waitForClick(buttons, x, y, key);
  lookUpCommand(program.buttonTable, x, y, key, code);
  services.mouseHide();
  program.screen.fillBox(menuLeft, 78, menuRight, 256, 0);
  return code;
}

void handleMenu(Program& program, float& buttons, std::string& key) {
  const std::string code = chooseFromMenu(program, buttons, key);
  if (!code.empty()) dispatchCommand(program, code);
}

}  // namespace fraktalas
