// The element editor's Ctrl chords, one row each: the letter, whether Shift is held with it, what
// it does, and whether the page keeps it from the browser (which would otherwise save the page,
// open a file, open its search, ...: web_main.cpp hands the page's back end pageKeptChords). The
// session runs each row's action (DesignSession::takeChord, app/session/design_session.cpp); the
// break is the back ends' own, and in the page Ctrl+C stays the browser's copy (the page breaks on
// Pause). Ctrl+Shift+Z gives the code of Ctrl+Y (keys::ctrlShiftZ); Ctrl+Shift+S has a key of its
// own (keys::ctrlShiftS). Every help text (F1,
// --help, the strip, the man page, the page's list of keys) is written from the rows
// (app/session/key_help.hpp).
#pragma once

#include <string>
#include <string_view>

#include "platform/key_codes.hpp"

namespace fraktalas {

enum class ChordAction {
  save,
  saveAs,
  open,
  undo,
  redo,
  exportFigure,
  view,
  recover,
  editElement,
  breakRun
};

struct EditorChord {
  char letter;  // upper case; Ctrl with it in either case
  bool shift;
  ChordAction action;
  bool pageKeeps;
  std::string_view help;        // what it does, after its keys; {formats}: Ctrl+E's extensions
  std::string_view strip = {};  // its word after its keys in the element editor's strip; "": none
  std::string_view pageHelp = {};   // in the page, where it does otherwise; "": the same
  std::string_view pageStrip = {};  // the page strip's whole item where it differs; "": the same
};

inline constexpr EditorChord editorChords[] = {
    {'S', false, ChordAction::save, true, "saves the design to its file or design.fraktalas.json",
     "save", "downloads the design and puts it into the address", "Ctrl+S download"},
    {'S', true, ChordAction::saveAs, true, "saves the design as: the file chooser asks where", "",
     "downloads the design, as Ctrl+S"},
    {'O', false, ChordAction::open, true, "opens a design through the file chooser", "open",
     "says how to open: drop a design file on the page", "drop a design to open"},
    {'E', false, ChordAction::exportFigure, true,
     "exports the figure as {formats} beside the design", "export",
     "downloads the figure as {formats}"},
    {'Z', false, ChordAction::undo, true, "undoes the last change", "undo"},
    {'Y', false, ChordAction::redo, true, "redoes; so does Ctrl+Shift+Z"},
    {'R', false, ChordAction::recover, false, "opens the design a run kept unsaved, as --recover"},
    {'D', false, ChordAction::editElement, true,
     "edit mode: drag, delete, split, turn, mirror, kind"},
    {'L', false, ChordAction::view, true, "opens or closes the view beside the picture"},
    {'C', false, ChordAction::breakRun, false, "ends the program at any moment"},
};

// Whether the key, as readKey gives it, is the row's: the letter's control code, or Ctrl+Shift+S's
// own key; the only shifted row is Ctrl+Shift+S.
constexpr bool isChordKey(const EditorChord& chord, std::string_view key) {
  if (chord.shift) return key == keys::ctrlShiftS;
  return key.size() == 1 && key[0] == keys::ctrl(chord.letter);
}
static_assert(
    [] {
      for (const EditorChord& chord : editorChords)
        if ((chord.shift && chord.letter != 'S') || chord.help.empty()) return false;
      return true;
    }(),
    "the only shifted chord is Ctrl+Shift+S, and every chord says what it does");
// A letter whose control code is another key's would fire on that key: Ctrl+H is Backspace's
// code, Ctrl+I Tab's, Ctrl+M Enter's.
static_assert(
    [] {
      for (const EditorChord& chord : editorChords) {
        const char code = keys::ctrl(chord.letter);
        if (chord.letter < 'A' || chord.letter > 'Z' || code == keys::backspace ||
            code == keys::tab || code == keys::enter || code == keys::esc)
          return false;
      }
      return true;
    }(),
    "a chord's letter is A to Z, and its control code is no other key's");

// The row of a key as readKey gives it, or nullptr.
constexpr const EditorChord* findChord(std::string_view key) {
  for (const EditorChord& chord : editorChords)
    if (isChordKey(chord, key)) return &chord;
  return nullptr;
}

// The letters of the chords that the page keeps from the browser, for its back end.
inline std::string pageKeptChords() {
  std::string letters;
  for (const EditorChord& chord : editorChords)
    if (chord.pageKeeps && letters.find(chord.letter) == std::string::npos) letters += chord.letter;
  return letters;
}

}  // namespace fraktalas
