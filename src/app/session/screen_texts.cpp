/*
 * Holds one row of title and key texts for each screen and looks it up by the numeric value of
 * Place. screenKeys either calls the row's function, which builds the keys from the help tables,
 * or returns the row's fixed text for the window or the page. The table is constant, so the
 * references and views handed out stay valid for the whole run.
 */
#include "app/session/screen_texts.hpp"

#include "app/session/key_help.hpp"

namespace fraktalas {
namespace {

// ASCII only: the strip is drawn with the program's font. At scale 1 the strip shows 80 characters
// a line. The element editor's and the menu's keys are written from the tables (key_help.hpp).
constexpr ScreenTexts screens[] = {
    {Place::elementEditor, "", "", "", editorStripKeys},
    {Place::menu, "", "", "", menuStripKeys},
    {Place::growing, "growing the figure", "growing the figure | Ctrl+Break stops the run"},
    {Place::figure, "figure: click to move the colours", "a click or any key moves the colours"},
    {Place::colourAnimation, "colours moving: click to return",
     "a click or any key goes back to the element editor"},
    {Place::contourEditor, "initial contour: draw on the grid; right button or any key leaves",
     "drag on the grid to draw the initial contour | right button or any key: back | Esc quit"},
    {Place::quitDialog, "quit? t or Taip ends the run, anything else returns",
     "t or a click on Taip: quit | any other key or click: back"},
    {Place::closing, "closing", "the run ends"},
    {Place::rules, "rules: t changes the iteration count, any other key or click returns",
     "t: change the iteration count | any other key or click: back to the element editor"},
    {Place::rulesInput, "rules: type the new iteration count and Enter",
     "type the new iteration count, then Enter | Backspace edits"},
    {Place::about, "about: any key or click returns", "any key or click: back"},
    {Place::breakScreen, "break: any key ends the run", "any key ends the run"},
    {Place::windowClosing, "closing", "the window closes"},
    {Place::elementEdit, "editing the element",
     "Tab next | drag an end | x del | s split | r turn | f mirror | k kind | Esc back"},
    {Place::help, "keys: any key returns", "any key or click: back to the element editor"},
};

// Stops the build when a row is out of order: each row's place must equal its index, so
// Place::menu, in the second row, must have the value 1. Without this, a place inserted in the
// middle of the enum would silently show another screen's texts.
static_assert(
    [] {
      int i = 0;
      for (const ScreenTexts& row : screens)
        if (static_cast<int>(row.place) != i++) return false;
      return true;
    }(),
    "one row for every place, in the order of the enum");

}  // namespace

// The enum value is used as the index as it is, so a new place needs its row at the same position.
const ScreenTexts& screenTexts(Place place) { return screens[static_cast<int>(place)]; }

std::string screenKeys(Place place, bool inPage) {
  const ScreenTexts& texts = screenTexts(place);
  // A row with a function ignores its own keys and pageKeys, which is why those are left empty in
  // the table.
  if (texts.fromTables) {
    HelpTables tables;
    tables.inPage = inPage;
    return texts.fromTables(tables);
  }
  // An empty pageKeys means that the page takes the window's keys, so the page falls back to them
  // instead of showing a blank line.
  return std::string(inPage && !texts.pageKeys.empty() ? texts.pageKeys : texts.keys);
}

}  // namespace fraktalas
