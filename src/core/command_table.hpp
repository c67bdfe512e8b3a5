// The menu's commands, one row each: what the menu draws, what the button table holds, where the
// title and the status strip say the person is when it starts; dispatch (app/command_dispatch.cpp)
// runs each row's Command. The button table is as large as the rows' entries need.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/place.hpp"

namespace fraktalas {

enum class Command { openMenu, restart, startContour, execute, about, rules, quit };

struct CommandRow {
  Command command;
  std::string_view code;    // five letters, as the button table holds them
  std::string_view hotKey;  // one lower-case letter
  std::string_view label;
  int row, column;        // the label's text cell
  int hotOffset;          // the hot letter's place in the label
  float top, bottom;      // the button's rectangle, between menuLeft and menuRight
  std::int16_t button;    // its entry in the button table
  Place place;            // where the program is when the command starts
  std::string_view does;  // in a few English words, for the help texts (app/session/key_help.hpp)
};

inline constexpr float menuLeft = 500;
inline constexpr float menuRight = 580;

inline constexpr CommandRow menuButton{
    Command::openMenu, "meniu", "m", "Meniu", 4, 65, 0, 46, 64, 1, Place::elementEditor, "menu"};

// The drop-down, top to bottom.
inline constexpr CommandRow menuCommands[] = {
    {Command::restart, "isnau", "i", "Is naujo", 6, 64, 0, 78, 96, 2, Place::elementEditor,
     "new element"},
    {Command::startContour, "defai", "d", "Pradzia", 8, 65, 3, 110, 128, 3, Place::contourEditor,
     "contour"},
    {Command::execute, "vykdk", "v", "Vykdyk", 10, 65, 0, 142, 160, 4, Place::growing, "grow"},
    {Command::about, "apiep", "a", "Apie...", 12, 65, 0, 174, 192, 7, Place::about, "about"},
    {Command::rules, "taisy", "y", "Taisykles", 14, 64, 4, 206, 224, 8, Place::rules, "rules"},
    {Command::quit, "baigt", "b", "Baigti", 16, 65, 0, 238, 256, 5, Place::quitDialog, "quit"},
};

// The quit dialog's "Taip", which its key t also chooses.
inline constexpr std::int16_t quitYesButton = 6;
inline constexpr std::string_view quitYesKey = "t";
inline constexpr std::string_view quitYesCode = "t    ";  // quitYesKey as the button table holds it
static_assert(quitYesCode.substr(0, 1) == quitYesKey);

// The row of a code as the button table gives it ("meniu" included); nullptr for any other.
constexpr const CommandRow* findCommand(std::string_view code) {
  if (code == menuButton.code) return &menuButton;
  for (const CommandRow& row : menuCommands)
    if (row.code == code) return &row;
  return nullptr;
}

// Entry 0 is never filled nor examined.
inline constexpr std::size_t buttonTableSize = [] {
  std::int16_t last = std::max(menuButton.button, quitYesButton);
  for (const CommandRow& row : menuCommands) last = std::max(last, row.button);
  return static_cast<std::size_t>(last) + 1;
}();

static_assert(
    [] {
      for (const CommandRow& row : menuCommands) {
        if (row.code.size() != 5 || row.hotKey.size() != 1 || row.button < 1 ||
            row.button == quitYesButton || row.button == menuButton.button ||
            row.code == menuButton.code || row.hotKey == menuButton.hotKey ||
            row.hotKey == quitYesKey || row.does.empty())
          return false;
        for (const CommandRow& other : menuCommands)
          if (&other != &row &&
              (other.code == row.code || other.hotKey == row.hotKey || other.button == row.button))
            return false;
      }
      return true;
    }(),
    "every command has a five-letter code, a hot key and a button entry of its own, and says what "
    "it "
    "does");

}  // namespace fraktalas
