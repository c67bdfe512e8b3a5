#include "ui/menu.hpp"

#include <cstdint>
#include <iterator>
#include <string_view>

#include "ui/button_table.hpp"

namespace fraktalas {

namespace {

constexpr int boxColour = 11;
constexpr float menuLeft = 500;
constexpr float menuRight = 580;
constexpr float menuTop = 46;
constexpr float menuBottom = 64;

// One slot of the panel: its command, the text cell of its label and of its hot letter, its
// rectangle, and its entry in the button table.
struct MenuSlot {
  const char* code;
  const char* hotKey;
  const char* label;
  int row, column;
  int hotOffset;  // the hot letter's place in the label
  float top, bottom;
  std::int16_t button;
};

constexpr MenuSlot menuButton{"meniu", "m", "Meniu", 4, 65, 0, menuTop, menuBottom, 1};

constexpr MenuSlot menuSlots[] = {
    {"isnau", "i", "Is naujo", 6, 64, 0, 78, 96, 2},   {"defai", "d", "Pradzia", 8, 65, 3, 110, 128, 3},
    {"vykdk", "v", "Vykdyk", 10, 65, 0, 142, 160, 4},  {"apiep", "a", "Apie...", 12, 65, 0, 174, 192, 7},
    {"taisy", "y", "Taisykles", 14, 64, 4, 206, 224, 8}, {"baigt", "b", "Baigti", 16, 65, 0, 238, 256, 5},
};

constexpr float dropDownTop = menuSlots[0].top;
constexpr float dropDownBottom = menuSlots[std::size(menuSlots) - 1].bottom;

void setSlotButton(ButtonTable& table, const MenuSlot& slot) {
  setButton(table, menuLeft, slot.top, menuRight, slot.bottom, slot.code, slot.hotKey, slot.button);
}

void printHotLetter(Screen& screen, const MenuSlot& slot) {
  const std::string_view label = slot.label;
  screen.printAt(slot.row, slot.column + slot.hotOffset, label.substr(slot.hotOffset, 1));
}

void fillButtonTable(ButtonTable& table) {
  setSlotButton(table, menuButton);
  for (const MenuSlot& slot : menuSlots) setSlotButton(table, slot);
  setButton(table, 230, 220, 270, 238, "t", "t", 6);  // the quit dialog's "Taip"
}

}  // namespace

void drawMenuPanel(Program& program) {
  Screen& screen = program.screen;
  screen.setTextColour(15);
  screen.printAt(menuButton.row, menuButton.column, menuButton.label);
  screen.setTextColour(12);
  printHotLetter(screen, menuButton);
  screen.drawBox(menuLeft, menuTop, menuRight, menuBottom, boxColour);
  fillButtonTable(program.buttonTable);
}

void drawDropDownMenu(Program& program) {
  Screen& screen = program.screen;
  screen.setTextColour(7);
  screen.drawBox(menuLeft, menuTop, menuRight, menuBottom, boxColour);
  for (const MenuSlot& slot : menuSlots) {
    screen.printAt(slot.row, slot.column, slot.label);
    screen.drawBox(menuLeft, slot.top, menuRight, slot.bottom, boxColour);
  }
  screen.setTextColour(9);
  for (const MenuSlot& slot : menuSlots) printHotLetter(screen, slot);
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
  program.screen.fillBox(menuLeft, dropDownTop, menuRight, dropDownBottom, 0);
  return code;
}

}  // namespace fraktalas
