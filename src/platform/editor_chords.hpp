// The element editor's Ctrl chords, one row each: the letter, whether Shift is held with it, what
// it does, and whether the page keeps it from the browser (which would otherwise save the page,
// open a file, open its search, ...). The session runs each row's action (DesignSession::takeChord,
// app/design_session.cpp); the break is the back ends' own, and in the page Ctrl+C stays the
// browser's copy (the page breaks on Pause). Ctrl+Shift+Z gives the code of Ctrl+Y
// (keys::ctrlShiftZ); Ctrl+Shift+S has a key of its own (keys::ctrlShiftS).
#pragma once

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
};

inline constexpr EditorChord editorChords[] = {
    {'S', false, ChordAction::save, true},        {'S', true, ChordAction::saveAs, true},
    {'O', false, ChordAction::open, true},        {'Z', false, ChordAction::undo, true},
    {'Y', false, ChordAction::redo, true},        {'E', false, ChordAction::exportFigure, true},
    {'L', false, ChordAction::view, false},       {'R', false, ChordAction::recover, false},
    {'D', false, ChordAction::editElement, true}, {'C', false, ChordAction::breakRun, false},
};

// Whether the key, as readKey gives it, is the row's: the letter's control code, or Ctrl+Shift+S's
// own key; the only shifted row is Ctrl+Shift+S.
constexpr bool isChordKey(const EditorChord& chord, std::string_view key) {
  if (chord.shift) return key == keys::ctrlShiftS;
  return key.size() == 1 && key[0] == keys::ctrl(chord.letter);
}
static_assert([] {
  for (const EditorChord& chord : editorChords)
    if (chord.shift && chord.letter != 'S') return false;
  return true;
}());

// The row of a key as readKey gives it, or nullptr.
constexpr const EditorChord* findChord(std::string_view key) {
  for (const EditorChord& chord : editorChords)
    if (isChordKey(chord, key)) return &chord;
  return nullptr;
}

// Whether the page keeps Ctrl with this key (as the browser names it, "s" or "S") to itself.
constexpr bool pageKeepsChord(char key) {
  const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
  for (const EditorChord& chord : editorChords)
    if (chord.letter == upper) return chord.pageKeeps;
  return false;
}

}  // namespace fraktalas
