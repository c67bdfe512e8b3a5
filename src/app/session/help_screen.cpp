/*
 * Draws the help rows once, then blocks until a key or click, whose values are dropped. Colours
 * are chosen from a row's layout alone, so the rows must keep the form that key_help.cpp gives
 * them: headings start in the first column, key rows with a space, and explanations follow after
 * helpScreenKeyColumn characters.
 */
#include "app/session/help_screen.hpp"

#include <algorithm>

#include "app/session/key_help.hpp"
#include "core/place.hpp"

namespace fraktalas {

namespace {

constexpr int headingColour = 14;  // a row that starts in the first column
constexpr int keyColour = 15;
constexpr int textColour = 7;
constexpr std::size_t keyColumn = helpScreenKeyColumn;

void printRow(Screen& screen, int row, const std::string& text) {
  if (text.empty()) return;
  if (text[0] != ' ') {
    screen.setTextColour(headingColour);
    screen.printAt(row, 1, text);
    return;
  }
  screen.setTextColour(keyColour);
  screen.printAt(row, 1, text.substr(0, keyColumn));
  if (text.size() <= keyColumn) return;
  screen.setTextColour(textColour);
  // Screen columns count from 1 and the string from 0: with a key column of 26, index 26 lands in
  // column 27.
  screen.printAt(row, keyColumn + 1, text.substr(keyColumn));
}

}  // namespace

void showHelpScreen(Program& program, const std::vector<std::string>& rows) {
  Screen& screen = program.screen;
  program.showPlace(Place::help);
  program.services.mouseHide();
  screen.clearScreen();
  const int count = std::min(static_cast<int>(rows.size()), Screen::textRows);
  for (int i = 0; i < count; ++i) printRow(screen, i + 1, rows[static_cast<std::size_t>(i)]);
  float buttons = 0, x = 0, y = 0;
  std::string key;
  program.services.waitForClick(buttons, x, y, key);
  program.services.mouseHide();
}

}  // namespace fraktalas
