/*
 * Draws the menu button and its drop-down and turns an input into a command code. drawMenuPanel
 * also fills program.buttonTable, so it has to run before chooseFromMenu, which looks both of its
 * inputs up there. The table holds the commands' rectangles even while the drop-down is closed.
 */
#include "ui/menu.hpp"

#include <iterator>

#include "core/command_table.hpp"
#include "core/place.hpp"
#include "ui/button_table.hpp"

namespace fraktalas {

namespace {

constexpr int boxColour = 11;
constexpr float menuTop = menuButton.top;
constexpr float menuBottom = menuButton.bottom;
// The drop-down's extent comes from the first and last commands, so menuCommands must stay in
// order from top to bottom.
constexpr float dropDownTop = menuCommands[0].top;
constexpr float dropDownBottom = menuCommands[std::size(menuCommands) - 1].bottom;

void setSlotButton(ButtonTable& table, const CommandRow& slot) {
  setButton(table, menuLeft, slot.top, menuRight, slot.bottom, slot.code, slot.hotKey, slot.button);
}

void printHotLetter(Screen& screen, const CommandRow& slot) {
  screen.printAt(slot.row, slot.column + slot.hotOffset, slot.label.substr(slot.hotOffset, 1));
}

void fillButtonTable(ButtonTable& table) {
  setSlotButton(table, menuButton);
  for (const CommandRow& slot : menuCommands) setSlotButton(table, slot);
  // confirmQuit looks its answer up in this same table, so this rectangle must stay over the word
  // it prints.
  setButton(table, 230, 220, 270, 238, quitYesKey, quitYesKey,
            quitYesButton);  // the quit dialog's "Taip"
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
  for (const CommandRow& slot : menuCommands) {
    screen.printAt(slot.row, slot.column, slot.label);
    screen.drawBox(menuLeft, slot.top, menuRight, slot.bottom, boxColour);
  }
  screen.setTextColour(9);
  // The hot letters overprint the labels, so they come after them, in one colour change.
  for (const CommandRow& slot : menuCommands) printHotLetter(screen, slot);
}

std::string chooseFromMenu(Program& program, float& buttons, std::string& key) {
  if (key.empty() && buttons == 0) return {};
  Services& services = program.services;
  float x = 0, y = 0;
  // Runs at least once, so x and y are read even for a key; for a click it ends on release, and
  // the release point is looked up.
  do {
    services.mouseShow();
    services.mouseStatus(buttons, x, y);
  } while (buttons != 0 && key.empty());
  std::string code;
  lookUpCommand(program.buttonTable, x, y, key, code);
  if (code != menuButton.code) return {};  // with the menu closed only its own button opens it
  services.mouseHide();
  drawDropDownMenu(program);
  program.showPlace(Place::menu);
  services.waitForClick(buttons, x, y, key);
  // code still holds the menu button's code here, and a miss leaves it so.
  lookUpCommand(program.buttonTable, x, y, key, code);
  services.mouseHide();
  program.screen.fillBox(menuLeft, dropDownTop, menuRight, dropDownBottom, 0);
  return code;
}

}  // namespace fraktalas
